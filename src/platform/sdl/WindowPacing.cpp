#include "sdl/WindowPacing.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

namespace eng {
namespace {

constexpr Uint32 kMinimisedNapMs = 50;
// About two seconds of presents: long enough that a few slow frames (a scene
// loading) stay outliers, short enough to be decided before anyone feels it.
constexpr std::size_t kPresentSample = 120;
// A present that spends this long neither drawing nor handing over is
// waiting for the display. Drawing itself is CPU time, so a renderer that
// rasterises during the present (as SDL's software one does, or llvmpipe's
// threads) does not count.
constexpr double kWaitingSeconds = 0.002;

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

}  // namespace

WindowPacing::WindowPacing(bool vsyncOffered) : mayTrustVsync_(vsyncOffered && ProcessCpuSeconds() >= 0) {
  waits_.reserve(kPresentSample);
}

int WindowPacing::WaitForGameFrames(bool minimised) {
  if (minimised) {
    SDL_Delay(kMinimisedNapMs);
    return 0;
  }
  double now = Now();
  if (!started_) {
    pacer_.Start(now);
    started_ = true;
  }
  if (vsyncPaces_) return pacer_.FramesDue(now);
  for (;;) {
    const int due = pacer_.FramesDue(now);
    if (due > 0) return due;
    SleepUntil(now + pacer_.SecondsUntilNextFrame(now));
    now = Now();
  }
}

// Sleeping, presents are measured until a sample says whether they wait for
// the display; letting vsync pace, they are watched so that a driver that
// stops waiting (a compositor, a remote desktop) is noticed.
void WindowPacing::PresentTook(double wallSeconds, double cpuSeconds) {
  if (!mayTrustVsync_) return;
  waits_.push_back(std::max(0.0, wallSeconds - cpuSeconds));
  if (waits_.size() < kPresentSample) return;
  const bool waited = Median(waits_) >= kWaitingSeconds;
  waits_.clear();
  if (vsyncPaces_ && !waited) mayTrustVsync_ = false;
  vsyncPaces_ = waited && mayTrustVsync_;
}

void WindowPacing::Restart() {
  started_ = false;
  waits_.clear();
}

double WindowPacing::Now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double WindowPacing::ProcessCpuSeconds() {
#if defined(CLOCK_PROCESS_CPUTIME_ID)
  timespec t{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) == 0) return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
#endif
  return -1;
}

// One sleep to the deadline, to the microsecond. Waking a little late costs
// nothing: the pacer counts the time, so no frame is lost and none drifts. A
// wait that spins or yields would cost a millisecond of CPU every frame.
void WindowPacing::SleepUntil(double deadline) {
  const double left = deadline - Now();
  if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

}  // namespace eng
