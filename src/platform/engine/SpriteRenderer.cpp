/*
 * Draws a picture in the world as a tinted quad and sets the view it is seen through. Drawing and
 * bounds() both take their size from drawnSize(), so the two agree. The sorting layer is held as a
 * name and as an index, and Draw reads only the index: a new name counts once SetSortingLayer has
 * looked it up, which OnCreate does for the name held at that point.
 */
#include "engine/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/DrawContext.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneBuilder.h"

namespace eng {

Vec2 SpriteRenderer::drawnSize() const {
  // One non-zero side is enough to take `size` whole: {2, 0} gives a height of 0, not the
  // picture's own.
  return (size.x != 0 || size.y != 0) ? size : sprite.worldSize();
}

SpriteRenderer::Box SpriteRenderer::bounds() const {
  const Affine2 m = transform().WorldMatrix();
  const Vec2 half = drawnSize() * 0.5f;
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  // A turn can make any corner the outermost, so all four are mapped: a 2 x 2 sprite turned by 45
  // degrees gets a box about 2.83 wide.
  for (Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y},
                      Vec2{-half.x, half.y}}) {
    const Vec2 p = m.Apply(corner);
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  const float z = transform().position().z;
  return {{(minX + maxX) / 2, (minY + maxY) / 2, z}, {maxX - minX, maxY - minY, 0}};
}

void SpriteRenderer::SetSortingLayer(std::string name) {
  sortingLayer = std::move(name);
  // A name the scene does not know gives a negative index, which is raised to layer 0.
  layerIndex_ = std::max(0, scene().SortingLayerIndex(sortingLayer));
}

void SpriteRenderer::OnCreate() { SetSortingLayer(sortingLayer); }

void SpriteRenderer::Draw(DrawContext& context) const {
  if (!sprite.valid() || color.a <= 0) return;
  Vec2 s = drawnSize();
  // Mirrored through a negative width on the local copy, so drawnSize() and bounds() stay as they
  // were.
  if (flipX) s.x = -s.x;
  context.AddWorldQuad(sprite.picture, transform().WorldMatrix(), s, color, layerIndex_,
                       sortingOrder);
}

void SpriteRenderer::Reflect(FieldReader& f) {
  f.Field("sprite", sprite);
  f.Field("color", color);
  f.Field("flipX", flipX);
  f.Field("size", size);
  f.Field("sortingLayer", sortingLayer);
  f.Field("sortingOrder", sortingOrder);
  if (f.context().scene().SortingLayerIndex(sortingLayer) < 0)
    f.Fail(f.path() + ".sortingLayer", "one of the scene's sortingLayers, not \"" + sortingLayer + "\"");
}

void Camera::Draw(DrawContext& context) const {
  const Vec3 p = transform().position();
  context.SetCamera({p.x, p.y}, orthographicSize, background);
}

void Camera::Reflect(FieldReader& f) {
  f.Field("orthographicSize", orthographicSize);
  f.Field("background", background);
}

}  // namespace eng
