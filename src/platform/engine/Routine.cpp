#include "engine/Routine.h"

namespace eng {

bool Routine::Ready(const FrameClock& clock) const {
  const RoutineWait& w = handle_.promise().wait;
  if (clock.frame <= w.suspendedFrame) return false;
  // A whole number of frames is not always exact in binary; a nanosecond of
  // slack keeps a 0.2 s wait at 12 frames instead of 13.
  return w.untilTime == 0 || clock.now + 1e-9 >= w.untilTime;
}

}  // namespace eng
