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
      chance_(seed ^ kHandSalt),
      attention_(limits.lapsesPerSecond, limits.lapseSeconds) {}

bool HumanPilot::WantsTap(eng::Scene& scene) {
  const double now = scene.Now();
  const double dt = eng::Scene::kFrameSeconds;
  attention_.Step(chance_, now, scene.DeltaTime());

  // The mind knows the taps it has already sent on their way.
  onTheirWay_.clear();
  for (const double at : tapsAt_)
    onTheirWay_.push_back(static_cast<int>(std::lround((at - now) / dt)));
  mind_.TapsOnTheirWay(onTheirWay_);
  if (mind_.WantsTap(scene)) {
    float wait =
        limits_.reactionSeconds + chance_.Range(-limits_.noiseSeconds, limits_.noiseSeconds);
    if (attention_.Away(now)) wait += limits_.lapseSeconds;
    const double at = now + std::max(wait, 0.0f);
    // A wish that would land too soon after the last tap is that same tap.
    const std::optional<double> last = tapsAt_.empty() ? lastTap_ : tapsAt_.back();
    if (!last || at >= *last + limits_.leastGapSeconds) tapsAt_.push_back(at);
  }
  // A tap lands in the frame whose time is nearest to its own.
  const bool tap = !tapsAt_.empty() && tapsAt_.front() < now + dt / 2;
  if (tap) {
    lastTap_ = now;
    tapsAt_.pop_front();
  }
  mind_.Tapped(tap);
  return tap;
}

}  // namespace Orvane
