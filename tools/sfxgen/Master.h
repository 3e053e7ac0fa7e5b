#pragma once

#include "Sound.h"

namespace sfxgen {

// Brings a one-shot to its level and makes both ends start and stop at
// exactly zero, so it never clicks however it is cut off.
Sound FinishEffect(Buffer samples, int rate, float peak);

// Brings a loop to its level without touching its seam: the gain is the same
// everywhere and no fades are applied. Then turns the loop so it starts on
// its quietest seam within the first `searchSeconds`, which is where the
// score leaves a breath before its first note.
Sound FinishLoop(Buffer samples, int rate, float peak, double searchSeconds);

// A loop's events are written this far into the bar, leaving room for
// FinishLoop to find a quiet start before the first attack.
constexpr double kLoopLead = 0.012;

}  // namespace sfxgen
