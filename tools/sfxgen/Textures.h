#pragma once

#include <cstdint>
#include <vector>

#include "Dsp.h"
#include "Sound.h"

namespace sfxgen {

// Noise shaped into the weather and motion sounds. Each comes back with a
// peak of 1, so the sounds that mix them set their balance with plain gains.

struct WhooshShape {
  double length;
  std::vector<Point> centreHz;  // the band the air moves through, over time
  double q = 1.0;
  double attack = 0.02;
  double release = 0.1;
};
Buffer Whoosh(const WhooshShape& shape, int rate, uint64_t seed);

// A snake's hiss: high, breathy, with the flicker of a tongue.
Buffer Hiss(double length, int rate, uint64_t seed, double attack, double release);

// Sparks: short grains of noise, dense at first and thinning out.
Buffer Crackle(double length, int rate, uint64_t seed, double sparksPerSecond, double thinning, double centreHz);

// Thunder: deep filtered noise that rolls in swells, each a far-off stroke.
struct Roll {
  double at;
  double rise;
  double decay;
  double level;
};
Buffer Rumble(double length, int rate, uint64_t seed, double cutoffHz, const std::vector<Roll>& rolls);

}  // namespace sfxgen
