#pragma once

#include <cstdint>

namespace eng {

// The game's one source of chance. Seeded once per launch; every draw comes
// from here, so a seed and the taps replay a run exactly. PCG32, written out so
// that the sequence is the same with every compiler and standard library.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);

  // Uniform in [min, max], both ends included.
  float Range(float min, float max);
  // Uniform in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);
  uint32_t NextU32();

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

}  // namespace eng
