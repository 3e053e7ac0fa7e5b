#pragma once

#include "engine/Math.h"

namespace eng {

// A picture as the scene uses it: an index into the scene's picture table and
// its natural size (world units for sprites: 100 picture px per unit).
struct Sprite {
  int picture = -1;
  Vec2 pixelSize;
  Vec2 worldSize() const { return pixelSize * 0.01f; }
  bool valid() const { return picture >= 0; }
  friend bool operator==(const Sprite& a, const Sprite& b) { return a.picture == b.picture; }
};

}  // namespace eng
