/*
 * Produces a repeatable stream of 32-bit numbers and maps them to ranges. A range call uses one
 * draw, or none for an empty integer range, so adding or removing a call shifts all later results.
 */
#include "engine/Random.h"

namespace eng {

void Random::Seed(uint64_t seed) {
  state_ = 0;
  // The increment must be odd for the state to pass through all 2^64 values.
  inc_ = (seed << 1u) | 1u;
  NextU32();
  state_ += seed ^ 0x853c49e6748fea9bULL;
  NextU32();
}

uint32_t Random::NextU32() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<uint32_t>(old >> 59u);
  // The mask keeps the left shift at 0, not 32, when rot is 0.
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

float Random::Range(float min, float max) {
  // 24 random bits over [0, 2^24] inclusive make both ends reachable.
  const uint32_t bits = NextU32() % ((1u << 24) + 1u);
  const float t = static_cast<float>(bits) / static_cast<float>(1u << 24);
  return min + (max - min) * t;
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened first, because the distance between two ints can overflow an int.
  const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  return static_cast<int>(min + static_cast<int64_t>(NextU32() % span));
}

}  // namespace eng
