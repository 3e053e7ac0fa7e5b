#include "canvas/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace eng {

Letterbox FitCanvas(Vec2 canvasSize, int areaWidth, int areaHeight) {
  if (canvasSize.x <= 0 || canvasSize.y <= 0 || areaWidth <= 0 || areaHeight <= 0) return {};
  Letterbox box;
  box.scale = std::min(areaWidth / canvasSize.x, areaHeight / canvasSize.y);
  box.width = std::min(areaWidth, static_cast<int>(std::lround(canvasSize.x * box.scale)));
  box.height = std::min(areaHeight, static_cast<int>(std::lround(canvasSize.y * box.scale)));
  box.x = (areaWidth - box.width) / 2;
  box.y = (areaHeight - box.height) / 2;
  return box;
}

std::optional<Vec2> AreaToCanvas(const Letterbox& box, Vec2 canvasSize, Vec2 areaPoint) {
  const float dx = areaPoint.x - box.x, dy = areaPoint.y - box.y;
  if (dx < 0 || dy < 0 || dx >= box.width || dy >= box.height) return std::nullopt;
  // Divide by the rounded box rather than by `scale` so the far edge maps
  // inside the canvas too.
  return Vec2{dx * canvasSize.x / box.width, dy * canvasSize.y / box.height};
}

}  // namespace eng
