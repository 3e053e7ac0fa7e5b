/*
 * Draws once a frame for a lapse, its chance scaled by the frame's length.
 */
#include "core/pilot/Attention.h"

#include "engine/Random.h"

namespace Orvane::pilot {

void Attention::Step(eng::Random& chance, double now, float frameSeconds) {
  if (chance.Range(0.0f, 1.0f) < lapsesPerSecond_ * frameSeconds) awayUntil_ = now + lapseSeconds_;
}

}  // namespace Orvane::pilot
