#pragma once

#include <cstdint>

namespace sfxgen {

// SplitMix64: tiny, and gives the same numbers everywhere, so every render of
// a sound is bit-identical.
class Noise {
 public:
  explicit Noise(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
  double Range(double low, double high) { return low + (high - low) * Unit(); }
  float White() { return static_cast<float>(2.0 * Unit() - 1.0); }

 private:
  uint64_t state_;
};

}  // namespace sfxgen
