#pragma once

#include <cstdint>
#include <vector>

#include "Dsp.h"
#include "Sound.h"

namespace sfxgen {

// A bird of prey's cry: a bright tone with a fast trill and a rasp of breath
// riding on it. Pitch is drawn in semitones (MIDI numbers).
struct CryShape {
  double length;
  std::vector<Point> pitch;
  double trillHz = 25.0;
  double trillDepth = 0.5;  // semitones
  double rasp = 0.4;        // 0 a clean whistle .. 1 a hoarse shriek
  double attack = 0.015;
  double release = 0.12;
};
Buffer Cry(const CryShape& shape, int rate, uint64_t seed);

// A big cat's growl: a low buzzing throat with a rattle, shaped by a mouth
// that moves between vowels. Pitch is drawn in Hz.
struct GrowlShape {
  double length;
  std::vector<Point> pitchHz;
  std::vector<Point> mouthHz;  // the lowest resonance; the next sits ~1.7 times above
  double rattleHz = 28.0;
  double breath = 0.3;
  double attack = 0.04;
  double release = 0.15;
};
Buffer Growl(const GrowlShape& shape, int rate, uint64_t seed);

}  // namespace sfxgen
