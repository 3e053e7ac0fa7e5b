#pragma once

#include <cstdint>

#include "Sound.h"

namespace sfxgen {

// Hand drums and metal. Each hit takes a seed so repeated hits differ a
// little, as a player's do, yet render the same every time.
Buffer FrameDrumLow(int rate, uint64_t seed);   // the deep open stroke
Buffer FrameDrumHigh(int rate, uint64_t seed);  // the dry rim stroke
Buffer Tambourine(int rate, uint64_t seed, double decay);
Buffer Timpani(double hz, int rate, uint64_t seed);
Buffer CymbalCrash(double seconds, int rate, uint64_t seed);

}  // namespace sfxgen
