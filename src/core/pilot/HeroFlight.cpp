#include "core/pilot/HeroFlight.h"

#include <algorithm>

namespace Orvane::pilot {

namespace {

constexpr int kLookaheadFrames = 9;
constexpr float kSinkMargin = 0.2f;
constexpr float kHighMargin = 0.35f;

}  // namespace

HeroFlight::HeroFlight(float gravity, float drag, float flapPower, float frameSeconds)
    : gravity_(gravity), drag_(drag), flapPower_(flapPower), frameSeconds_(frameSeconds) {
  // A fall moves him by an amount linear in his starting speed.
  float y = 0, v = 0, yFromSpeed = 0, vFromSpeed = 1;
  for (int i = 0; i < kLookaheadFrames; ++i) {
    Step(y, v, false);
    Step(yFromSpeed, vFromSpeed, false);
  }
  fallDrop_ = y;
  fallSpeedShare_ = yFromSpeed - y;
}

bool HeroFlight::FlapsFor(float y, float v, float target) const {
  if (y > target + kHighMargin) return false;
  // His speed only falls, so the lowest point of the fall ahead is where it
  // starts or where it ends.
  const float lowest = std::min(y, y + fallDrop_ + fallSpeedShare_ * v);
  return lowest < target - kSinkMargin;
}

void HeroFlight::Step(float& y, float& v, bool tap) const {
  v = (v + gravity_) * drag_;
  y += v * frameSeconds_;
  if (tap) v = flapPower_;
}

}  // namespace Orvane::pilot
