/*
 * Turns elapsed time into a point between two ends, with progress capped at 1 on arrival.
 */
#include "enemies/dragon/BossFlight.h"

namespace Orvane {

eng::Vec3 BossFlightPosition(eng::Vec3 from, eng::Vec3 to, double elapsed, float duration,
                             bool& arrived) {
  // A zero or negative duration counts as arrived at once, without a division by zero.
  float t = duration > 0 ? static_cast<float>(elapsed / duration) : 1.0f;
  arrived = t >= 1;
  if (arrived) t = 1;
  return eng::Slerp(from, to, t);
}

}  // namespace Orvane
