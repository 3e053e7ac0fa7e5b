/*
 * Reads flight progress once, so that the position and the arrived flag come from the same moment.
 */
#include "enemies/BossFlight.h"

#include "engine/Timing.h"

namespace Orvane {

eng::Vec3 BossFlightPosition(eng::Vec3 from, eng::Vec3 to, double elapsed, float duration,
                             bool& arrived) {
  const eng::PhaseProgress flight = eng::PhaseAt(elapsed, duration);
  arrived = flight.done;
  return eng::Slerp(from, to, flight.t);
}

}  // namespace Orvane
