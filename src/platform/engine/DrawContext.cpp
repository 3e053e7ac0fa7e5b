/*
 * Gathers a frame's world quads and interface items, then writes them to the draw list in Finish.
 * World quads wait in world units until then, so the camera may be set after they are added. The
 * list's canvas size must be in place before anything is converted.
 */
#include "engine/DrawContext.h"

#include <algorithm>
#include <cmath>

namespace eng {

DrawContext::DrawContext(DrawList& out) : out_(out) { out_.commands.clear(); }

void DrawContext::SetCamera(Vec2 position, float orthographicSize, Color background) {
  cameraPosition_ = position;
  orthographicSize_ = orthographicSize;
  out_.clearColor = background;
}

void DrawContext::AddWorldQuad(int picture, const Affine2& world, Vec2 size, Color tint, int layer,
                               int order) {
  world_.push_back({picture, world, size, tint, layer, order, world_.size()});
}

Vec2 DrawContext::CanvasToScreen(Vec2 canvas) const {
  // On an 800 by 600 canvas, (100, 50) becomes (500, 250), as screen y runs down.
  return {out_.canvasSize.x * 0.5f + canvas.x, out_.canvasSize.y * 0.5f - canvas.y};
}

void DrawContext::Finish() {
  // Stable, so quads equal in layer and order keep the order they were added in.
  std::stable_sort(world_.begin(), world_.end(), [](const WorldQuad& a, const WorldQuad& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  // The orthographic size is half the visible height: 5 on a canvas 1000 high gives 100 pixels per
  // unit. It must not be zero.
  const float pixelsPerUnit = out_.canvasSize.y / (2 * orthographicSize_);
  for (const WorldQuad& q : world_) {
    const Vec2 c = q.world.Apply({0, 0});
    // Column lengths give the scale; the first column's angle the rotation.
    const float sx = std::hypot(q.world.a, q.world.b);
    const float sy = std::hypot(q.world.c, q.world.d);
    const float det = q.world.a * q.world.d - q.world.b * q.world.c;
    const float degrees = std::atan2(q.world.b, q.world.a) * 180.0f / kPi;
    DrawQuad d;
    d.picture = q.picture;
    d.center = {out_.canvasSize.x * 0.5f + (c.x - cameraPosition_.x) * pixelsPerUnit,
                out_.canvasSize.y * 0.5f - (c.y - cameraPosition_.y) * pixelsPerUnit};
    d.size = {q.size.x * sx * pixelsPerUnit * (det < 0 ? -1.0f : 1.0f), q.size.y * sy * pixelsPerUnit};
    d.degrees = degrees;
    d.tint = q.tint;
    out_.commands.emplace_back(d);
  }
  for (auto& c : interface_) out_.commands.push_back(std::move(c));
  world_.clear();
  interface_.clear();
}

}  // namespace eng
