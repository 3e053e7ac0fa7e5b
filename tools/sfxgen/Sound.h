#pragma once

#include <cstddef>
#include <vector>

namespace sfxgen {

using Buffer = std::vector<float>;

// Effects are short and mostly noise or simple tones; music carries plucked
// partials high enough to want a little more room.
constexpr int kEffectRate = 22050;
constexpr int kMusicRate = 32000;

struct Sound {
  int rate = kEffectRate;
  Buffer samples;  // mono, full scale is +-1
  bool loops = false;  // played over and over, so its seam is heard
};

}  // namespace sfxgen
