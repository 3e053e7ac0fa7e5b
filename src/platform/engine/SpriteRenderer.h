#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace eng {

// Draws a sprite in the world at its object's transform.
class SpriteRenderer : public Component {
 public:
  static constexpr const char* kTypeName = "SpriteRenderer";

  Sprite sprite;
  Color color;
  bool flipX = false;
  // Drawn size in world units; zero means the picture's own size.
  Vec2 size;
  std::string sortingLayer = "Default";
  int sortingOrder = 0;

  // World-space box around the drawn sprite, as centre and full size.
  struct Box {
    Vec3 center;
    Vec3 size;
  };
  Box bounds() const;
  Vec2 drawnSize() const;
  void SetSortingLayer(std::string name);

  void OnCreate() override;
  void Draw(DrawContext& context) const override;
  void Reflect(FieldReader& fields) override;

 private:
  int layerIndex_ = 0;
};

// The view onto the world: orthographic, `orthographicSize` units from the
// centre to the top edge.
class Camera : public Component {
 public:
  static constexpr const char* kTypeName = "Camera";

  float orthographicSize = 5;
  Color background{0, 0, 0, 1};

  void Draw(DrawContext& context) const override;
  void Reflect(FieldReader& fields) override;
};

}  // namespace eng
