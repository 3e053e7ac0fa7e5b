#include "core/HumanPilot.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"

namespace Orvane {

namespace {

// The hand's draws start from the run's seed but must not repeat the game's
// own sequence.
constexpr uint64_t kHandSalt = 0x9e3779b97f4a7c15ull;

}  // namespace

HumanPilot::HumanPilot(const HumanLimits& limits, uint64_t seed)
    : mind_(static_cast<int>(std::lround(limits.reactionSeconds / eng::Scene::kFrameSeconds))),
      limits_(limits),
      chance_(seed ^ kHandSalt) {}

bool HumanPilot::WantsTap(eng::Scene& scene) {
  const double now = scene.Now();
  const float dt = scene.DeltaTime();
  if (chance_.Range(0.0f, 1.0f) < limits_.lateTapsPerSecond * dt) nextTapLate_ = true;

  // While a tap is on its way, the mind's further wishes are the same one.
  if (mind_.WantsTap(scene) && !tapAt_) {
    float wait = limits_.reactionSeconds + chance_.Range(-limits_.noiseSeconds, limits_.noiseSeconds);
    if (nextTapLate_) wait += limits_.lateBySeconds;
    nextTapLate_ = false;
    double at = now + std::max(wait, 0.0f);
    if (lastTap_) at = std::max(at, *lastTap_ + limits_.leastGapSeconds);
    tapAt_ = at;
  }
  // A tap lands in the frame whose time is nearest to its own.
  const bool tap = tapAt_ && *tapAt_ < now + dt / 2;
  if (tap) {
    lastTap_ = now;
    tapAt_.reset();
  }
  mind_.Tapped(tap);
  return tap;
}

}  // namespace Orvane
