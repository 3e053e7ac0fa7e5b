#include "core/TimedEffects.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Timing.h"

namespace Orvane {

namespace {

constexpr double kHandFrameSeconds = 0.5;
// The camera always dips a little, even with no shake amount set.
constexpr float kCameraShakeDip = 0.05f;

const eng::Scene& SceneOf(const eng::Component& c) { return c.scene(); }
const eng::Scene& SceneOf(const eng::Transform& t) { return t.gameObject().scene(); }

// Blends one value of the target from where it was at the start to endValue.
// The step that reaches the end writes endValue exactly and calls back; the
// routine then ends at its next step without touching the target again.
template <class Target, class Value, class Read, class Write>
eng::Routine Transition(eng::Ref<Target> target, Read read, Write write, Value endValue,
                        float duration, CompletionCallback callback) {
  if (!target) co_return;
  const double startTime = SceneOf(*target).Now();
  const Value startValue = read(*target);
  bool done = false;
  while (!done) {
    const eng::PhaseProgress p =
        eng::PhaseAt(SceneOf(*target).Now() - startTime, duration, eng::PhaseEnd::AtEndInDouble);
    done = p.done;
    write(*target, startValue * (1 - p.t) + endValue * p.t);
    if (done && callback) callback();
    co_await eng::NextFrame{};
    if (!target) co_return;
  }
}

}  // namespace

eng::Routine SpriteRendererColorTransition(eng::Ref<eng::SpriteRenderer> sr, eng::Color endColor,
                                           float duration, CompletionCallback callback) {
  return Transition(
      sr, [](const eng::SpriteRenderer& r) { return r.color; },
      [](eng::SpriteRenderer& r, eng::Color c) { r.color = c; }, endColor, duration,
      std::move(callback));
}

eng::Routine ImageColorTransition(eng::Ref<eng::UiImage> image, eng::Color endColor, float duration,
                                  CompletionCallback callback) {
  return Transition(
      image, [](const eng::UiImage& i) { return i.color; },
      [](eng::UiImage& i, eng::Color c) { i.color = c; }, endColor, duration, std::move(callback));
}

eng::Routine ScaleOverTime(eng::Ref<eng::Transform> trans_in, float end_scale, float duration,
                           CompletionCallback callback) {
  return Transition(
      trans_in, [](const eng::Transform& t) { return t.localScale(); },
      [](eng::Transform& t, eng::Vec3 s) { t.SetLocalScale(s); },
      eng::Vec3{end_scale, end_scale, end_scale}, duration, std::move(callback));
}

eng::Routine CameraShake(eng::Scene& scene, CameraShakeState& state, float strength) {
  const double startTime = scene.Now();
  do {
    // The y amount caps both axes: x swings down to minus the x amount, y
    // only dips a little.
    state.cameraShakeOffset.x =
        strength * scene.random().Range(-state.cameraShakeAmount.x, state.cameraShakeAmount.y);
    state.cameraShakeOffset.y =
        strength * scene.random().Range(-kCameraShakeDip, state.cameraShakeAmount.y);
    co_await eng::NextFrame{};
  } while (scene.Now() - startTime <= state.cameraShakeDuration);
  state.cameraShakeOffset.x = 0;
  state.cameraShakeOffset.y = 0;
}

eng::Routine HandTouchAnimation(eng::Ref<ImageArrayScript> hand) {
  if (!hand) co_return;
  double lastTime = hand->Now();
  int curFrame = 0;
  hand->SetImageIndex(curFrame);
  while (true) {
    const double now = hand->Now();
    if (now - lastTime > kHandFrameSeconds) {
      curFrame = (curFrame + 1) % 2;
      lastTime = now;
      hand->SetImageIndex(curFrame);
    }
    co_await eng::NextFrame{};
    if (!hand) co_return;
  }
}

}  // namespace Orvane
