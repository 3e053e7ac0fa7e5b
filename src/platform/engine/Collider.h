#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

// A convex shape in world space: a polygon (counter-clockwise or clockwise
// points) or a circle.
struct WorldShape {
  bool isCircle = false;
  Vec2 center;   // circles
  float radius = 0;
  std::vector<Vec2> points;  // polygons
  Vec2 min, max;  // bounding box
};

// A trigger area on its object. All colliders are triggers: they report when
// a contact begins and never push anything.
class Collider : public Component {
 public:
  static constexpr const char* kTypeName = "Collider";
  Vec2 offset;  // in the object's local space

  // The shape under the full transform: parent chain, rotation and scale.
  virtual void ComputeWorldShape(WorldShape& out) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  ~Collider() override;

 protected:
  void ReflectOffset(FieldReader& fields);

 private:
  bool registered_ = false;
};

class BoxCollider : public Collider {
 public:
  static constexpr const char* kTypeName = "BoxCollider";
  Vec2 size{1, 1};
  void ComputeWorldShape(WorldShape& out) const override;
  void Reflect(FieldReader& fields) override;
};

class CircleCollider : public Collider {
 public:
  static constexpr const char* kTypeName = "CircleCollider";
  float radius = 0.5f;
  void ComputeWorldShape(WorldShape& out) const override;
  void Reflect(FieldReader& fields) override;
};

// A convex polygon in the object's local space.
class PolygonCollider : public Collider {
 public:
  static constexpr const char* kTypeName = "PolygonCollider";
  std::vector<Vec2> points;
  void ComputeWorldShape(WorldShape& out) const override;
  void Reflect(FieldReader& fields) override;
};

// Whether two convex world shapes overlap (touching edges count).
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);

}  // namespace eng
