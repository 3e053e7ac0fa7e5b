#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace eng {

class Component;

// What a suspended routine waits for before its next step.
struct RoutineWait {
  uint64_t suspendedFrame = 0;
  double untilTime = 0;  // 0: just the next frame
};

// The game clock as routines see it; owned by the scene.
struct FrameClock {
  uint64_t frame = 0;
  double now = 0;
};

// A timed routine: a C++20 coroutine that the scene resumes once per frame.
// Creating one runs nothing; Component::StartRoutine runs its first step at
// once, inside the call, and the scene resumes it from then on.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    const FrameClock* clock = nullptr;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    // A fault inside a routine is a bug: let it reach the frame loop.
    void unhandled_exception() { throw; }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Destroy(); }

  bool Done() const { return !handle_ || handle_.done(); }
  bool Ready(const FrameClock& clock) const;
  void Bind(const FrameClock& clock) { handle_.promise().clock = &clock; }
  void Step() { handle_.resume(); }
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  std::coroutine_handle<promise_type> handle_;
};

// co_await NextFrame(): continue in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    h.promise().wait = {h.promise().clock->frame, 0};
  }
  void await_resume() const noexcept {}
};

// co_await WaitSeconds(s): continue in the first frame at least s seconds of
// game time later (never in the same frame).
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    const FrameClock& c = *h.promise().clock;
    h.promise().wait = {c.frame, c.now + seconds};
  }
  void await_resume() const noexcept {}
};

// A started routine as the scene keeps it.
struct RoutineState {
  Routine routine;
  Component* host = nullptr;
  bool stopped = false;
  bool finished = false;
  bool running = false;  // inside its step right now
};

// What StartRoutine hands back: stop it, resume it, ask whether it still runs.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool Running() const { return state_ && !state_->finished && !state_->stopped; }
  bool Finished() const { return !state_ || state_->finished; }
  explicit operator bool() const { return state_ != nullptr; }
  RoutineState* State() const { return state_.get(); }

 private:
  std::shared_ptr<RoutineState> state_;
};

}  // namespace eng
