#include "core/pilot/HeroFlight.h"

#include <algorithm>

namespace Orvane::pilot {

namespace {

constexpr int kLookaheadFrames = 9;
constexpr float kSinkMargin = 0.2f;
constexpr float kHighMargin = 0.35f;

}  // namespace

bool HeroFlight::FlapsFor(float y, float v, float target) const {
  if (y > target + kHighMargin) return false;
  float lowest = y;
  for (int i = 0; i < kLookaheadFrames; ++i) {
    Step(y, v, false);
    lowest = std::min(lowest, y);
  }
  return lowest < target - kSinkMargin;
}

void HeroFlight::Step(float& y, float& v, bool tap) const {
  v = (v + gravity) * drag;
  y += v * frameSeconds;
  if (tap) v = flapPower;
}

}  // namespace Orvane::pilot
