#pragma once

#include <optional>

#include "engine/Math.h"

namespace eng {

// Where the fixed canvas sits inside an area of any size: scaled uniformly to
// fit, centred, with bars on the two free sides. The area's units are whatever
// the caller measures in: output pixels for drawing, window points for input.
struct Letterbox {
  int x = 0, y = 0, width = 0, height = 0;  // area units
  float scale = 0;                           // area units per canvas px
};

Letterbox FitCanvas(Vec2 canvasSize, int areaWidth, int areaHeight);

// The canvas position under a point of the area, or nothing for a point in the bars.
std::optional<Vec2> AreaToCanvas(const Letterbox& box, Vec2 canvasSize, Vec2 areaPoint);

}  // namespace eng
