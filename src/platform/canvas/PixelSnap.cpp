/*
 * Turns floating-point quads into whole-pixel rectangles, by rounding the edges, by snapping to a
 * raster's own size, or by truncation.
 */
#include "canvas/PixelSnap.h"

#include <cmath>
#include <cstdlib>

namespace eng {
namespace {

constexpr int kSnapPixels = 2;

int RoundPx(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

// Edges are rounded, not the size, so the width can depend on position: 4.5 wide gives 4 at centre
// 10 but 5 at centre 10.25.
SDL_Rect PixelRect(SDL_FPoint center, float width, float height) {
  const int left = RoundPx(center.x - width / 2), top = RoundPx(center.y - height / 2);
  return {left, top, RoundPx(center.x + width / 2) - left, RoundPx(center.y + height / 2) - top};
}

SDL_Rect SnappedRect(SDL_FPoint center, float width, float height, int rasterWidth, int rasterHeight) {
  SDL_Rect rect = PixelRect(center, width, height);
  // Both sides must be close: for a 100 x 40 rectangle, a 101 x 38 raster snaps but a 103 x 40 one
  // does not.
  if (std::abs(rect.w - rasterWidth) <= kSnapPixels && std::abs(rect.h - rasterHeight) <= kSnapPixels) {
    rect.x = RoundPx(center.x - rasterWidth / 2.0f);
    rect.y = RoundPx(center.y - rasterHeight / 2.0f);
    rect.w = rasterWidth;
    rect.h = rasterHeight;
  }
  return rect;
}

SDL_Rect SoftwareCopyRect(const SDL_FRect& target) {
  return {static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
          static_cast<int>(target.h)};
}

}  // namespace eng
