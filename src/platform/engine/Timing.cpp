#include "engine/Timing.h"

#include <cmath>

namespace eng {

namespace {

constexpr float kTwoPi = 6.2831855f;

}  // namespace

PhaseProgress PhaseAt(double elapsed, float duration, PhaseEnd end) {
  constexpr PhaseProgress kOver{1, true};
  if (duration <= 0) return kOver;
  const double share = elapsed / duration;
  // Written so that a share that is not a number ends the phase.
  switch (end) {
    case PhaseEnd::AtEnd: {
      const float t = static_cast<float>(share);
      return t < 1 ? PhaseProgress{t, false} : kOver;
    }
    case PhaseEnd::AtEndInDouble: return share < 1 ? PhaseProgress{static_cast<float>(share), false} : kOver;
    case PhaseEnd::PastEnd: return share <= 1 ? PhaseProgress{static_cast<float>(share), false} : kOver;
  }
  return kOver;
}

float AdvanceFloatAngle(float floatAngle, float step) {
  floatAngle += step;
  if (floatAngle > kTwoPi) {
    // fmod is exact, where subtracting turn by turn would never end for a
    // huge step; a whole number of turns stays one full turn.
    floatAngle = std::fmod(floatAngle, kTwoPi);
    if (floatAngle == 0) floatAngle = kTwoPi;
  }
  return floatAngle;
}

}  // namespace eng
