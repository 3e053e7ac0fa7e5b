#pragma once

#include <vector>

#include "Sound.h"

namespace sfxgen {

struct Room {
  double size = 0.7;     // 0..1: how long the tail rings
  double damping = 0.4;  // 0..1: how fast the highs die in it
  float wet = 0.25f;
};

// A Schroeder hall (parallel damped combs, then allpasses), mono in and out.
class Reverb {
 public:
  Reverb(int rate, const Room& room);
  float Run(float x);  // the reflections only

 private:
  struct Comb {
    std::vector<float> line;
    size_t at = 0;
    float filtered = 0.0f;
  };
  struct Allpass {
    std::vector<float> line;
    size_t at = 0;
  };
  std::vector<Comb> combs_;
  std::vector<Allpass> allpasses_;
  float feedback_;
  float damping_;
};

// Lets a one-shot ring out: the result is longer by `tailSeconds`.
Buffer WithRoom(const Buffer& dry, int rate, const Room& room, double tailSeconds);
// For a loop: the tail of its end rings over its start, as it does on the
// second time round, so the seam stays seamless.
void AddRoomWrapped(Buffer& loop, int rate, const Room& room);

}  // namespace sfxgen
