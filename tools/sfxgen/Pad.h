#pragma once

#include <cstdint>
#include <vector>

#include "Sound.h"

namespace sfxgen {

struct PadChord {
  double start;  // seconds into the loop
  double end;
  std::vector<int> notes;  // MIDI
};

struct PadVoice {
  int partials = 6;
  double brightness = 0.5;  // 0 a soft flute-like hum .. 1 a reedy organ
  double fade = 0.8;        // seconds each chord change blends over
  double breathsPerLoop = 2.0;  // slow swell in the upper partials
};

// A sustained pad that repeats exactly over `loopSeconds`: every partial is
// tuned to a whole number of cycles per loop and chords blend into one
// another across the seam, so the loop's end flows into its start.
Buffer PadLoop(const std::vector<PadChord>& chords, double loopSeconds, int rate, const PadVoice& voice);

// Soft air moving through the tower, also repeating exactly over the loop.
Buffer WindLoop(double loopSeconds, int rate, double centreHz, uint64_t seed);

}  // namespace sfxgen
