/*
 * Decides whether a suspended routine may take its next step in the current frame.
 */
#include "engine/Routine.h"

#include "engine/Timing.h"

namespace eng {

bool Routine::Ready(const FrameClock& clock) const {
  const RoutineWait& w = handle_.promise().wait;
  if (clock.frame <= w.suspendedFrame) return false;
  return w.untilTime == 0 || TimeReached(clock.now, w.untilTime);
}

}  // namespace eng
