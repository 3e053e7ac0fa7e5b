#pragma once

#include "engine/Math.h"

namespace Orvane {

// Where a boss is `elapsed` seconds into a flight of `duration` seconds from
// `from` to `to`: an arc about the world origin, as the engine's slerp draws
// it. `arrived` is set on the step that ends the flight, which lands exactly
// on `to`; a flight of no length ends on its first step. The phoenix, the
// dragon and the chimera fly in and out this way.
eng::Vec3 BossFlightPosition(eng::Vec3 from, eng::Vec3 to, double elapsed, float duration,
                             bool& arrived);

}  // namespace Orvane
