#pragma once

#include <vector>

#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace eng {

// Collects one frame's picture while the scene's components draw: world
// sprites are kept in world space and sorted by layer and order once the
// camera is known; interface items follow in the order they were drawn.
class DrawContext {
 public:
  explicit DrawContext(DrawList& out);

  void SetCamera(Vec2 position, float orthographicSize, Color background);
  void AddWorldQuad(int picture, const Affine2& world, Vec2 size, Color tint, int layer,
                    int order);
  void AddInterface(DrawCommand command) { interface_.push_back(std::move(command)); }

  // Interface objects live in canvas units: origin at the centre, y up.
  Vec2 CanvasToScreen(Vec2 canvas) const;
  Vec2 canvasSize() const { return out_.canvasSize; }

  // Writes everything into the draw list.
  void Finish();

 private:
  struct WorldQuad {
    int picture;
    Affine2 world;
    Vec2 size;
    Color tint;
    int layer;
    int order;
    size_t sequence;
  };
  DrawList& out_;
  Vec2 cameraPosition_;
  float orthographicSize_ = 5;
  std::vector<WorldQuad> world_;
  std::vector<DrawCommand> interface_;
};

}  // namespace eng
