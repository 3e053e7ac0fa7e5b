/*
 * Turns each collider's local shape into world space and decides whether two such shapes overlap.
 * ComputeWorldShape fills a WorldShape with its bounding box, and ShapesOverlap reads it, trying
 * that box first and then looking for an axis that separates the two. Enabling and disabling put
 * the collider on the scene's contact list and take it off again.
 */
#include "engine/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/ContactSystem.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace eng {

void Collider::OnEnable() {
  if (registered_) return;
  registered_ = true;
  scene().contacts().Register(this);
}

void Collider::OnDisable() {
  if (!registered_) return;
  registered_ = false;
  scene().contacts().Unregister(this);
}

Collider::~Collider() {
  // Covers a collider destroyed while still enabled, so the contact list keeps no dangling
  // pointer. The owner and its scene must still exist here, since scene() goes through them.
  if (registered_) scene().contacts().Unregister(this);
}

void Collider::ReflectOffset(FieldReader& f) { f.Field("offset", offset); }

namespace {

void PolygonToWorld(const Affine2& m, Vec2 offset, const Vec2* points, size_t n, WorldShape& out) {
  out.isCircle = false;
  out.points.resize(n);
  // The bounding box grows as the corners are placed; kept in locals, since
  // stores into `out` could alias its points and force reloads.
  Vec2 lo, hi;
  for (size_t i = 0; i < n; ++i) {
    // The offset is added before the matrix, so it turns and scales with the object: an offset of
    // 1 under a scale of 2 lands 2 units away.
    const Vec2 p = m.Apply(points[i] + offset);
    out.points[i] = p;
    if (i == 0) lo = hi = p;
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  out.min = lo;
  out.max = hi;
}

// Projection of a shape onto an axis, as [lo, hi].
void Project(const WorldShape& s, Vec2 axis, float& lo, float& hi) {
  if (s.isCircle) {
    const float c = s.center.x * axis.x + s.center.y * axis.y;
    // The axis is not unit length, so the radius is stretched to match the projected centre: on
    // axis (3, 4), a radius of 2 reaches 10 either way.
    const float r = s.radius * std::sqrt(axis.x * axis.x + axis.y * axis.y);
    lo = c - r, hi = c + r;
    return;
  }
  lo = 1e30f, hi = -1e30f;
  for (Vec2 p : s.points) {
    const float d = p.x * axis.x + p.y * axis.y;
    lo = std::min(lo, d), hi = std::max(hi, d);
  }
}

bool SeparatedOn(const WorldShape& a, const WorldShape& b, Vec2 axis) {
  if (axis.x == 0 && axis.y == 0) return false;
  float alo, ahi, blo, bhi;
  Project(a, axis, alo, ahi);
  Project(b, axis, blo, bhi);
  // Strict comparisons, so intervals that share just an end point do not separate the shapes.
  return ahi < blo || bhi < alo;
}

bool EdgeAxesSeparate(const WorldShape& poly, const WorldShape& other) {
  const size_t n = poly.points.size();
  for (size_t i = 0; i < n; ++i) {
    // The modulo closes the outline from the last corner back to the first. Either winding works,
    // as flipping the normal separates the same shapes.
    const Vec2 e = poly.points[(i + 1) % n] - poly.points[i];
    if (SeparatedOn(poly, other, {-e.y, e.x})) return true;
  }
  return false;
}

}  // namespace

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
  if (a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y)
    return false;
  if (a.isCircle && b.isCircle) {
    const float dx = a.center.x - b.center.x, dy = a.center.y - b.center.y;
    const float r = a.radius + b.radius;
    // Squared on both sides to spare a root: radii 1 and 2 with centres 3 apart give 9 <= 9, a
    // touch.
    return dx * dx + dy * dy <= r * r;
  }
  if (!a.isCircle && EdgeAxesSeparate(a, b)) return false;
  if (!b.isCircle && EdgeAxesSeparate(b, a)) return false;
  // A circle against a polygon also needs the axis towards the nearest corner.
  const WorldShape& circle = a.isCircle ? a : b;
  const WorldShape& poly = a.isCircle ? b : a;
  // With two polygons `circle` names b, which is no circle, so this step is skipped.
  if (circle.isCircle && !poly.isCircle) {
    Vec2 nearest = poly.points[0];
    float best = 1e30f;
    for (Vec2 p : poly.points) {
      const float dx = p.x - circle.center.x, dy = p.y - circle.center.y;
      const float d = dx * dx + dy * dy;  // squared: only the order matters
      if (d < best) best = d, nearest = p;
    }
    if (SeparatedOn(a, b, nearest - circle.center)) return false;
  }
  return true;
}

void BoxCollider::ComputeWorldShape(WorldShape& out) const {
  const Vec2 h = size * 0.5f;
  // Listed around the outline, because neighbouring corners are taken as edges.
  const Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  PolygonToWorld(transform().WorldMatrix(), offset, corners, 4, out);
}

void BoxCollider::Reflect(FieldReader& f) {
  ReflectOffset(f);
  f.Field("size", size);
}

void CircleCollider::ComputeWorldShape(WorldShape& out) const {
  const Affine2 m = transform().WorldMatrix();
  out.isCircle = true;
  out.center = m.Apply(offset);
  // A circle stays a circle: the larger scale of the two axes sets its size.
  const float scale = std::sqrt(std::max(m.a * m.a + m.b * m.b, m.c * m.c + m.d * m.d));
  // With axes scaled by 2 and 3, a radius of 0.5 becomes 1.5.
  out.radius = radius * scale;
  out.min = {out.center.x - out.radius, out.center.y - out.radius};
  out.max = {out.center.x + out.radius, out.center.y + out.radius};
}

void CircleCollider::Reflect(FieldReader& f) {
  ReflectOffset(f);
  f.Field("radius", radius);
}

void PolygonCollider::ComputeWorldShape(WorldShape& out) const {
  PolygonToWorld(transform().WorldMatrix(), offset, points.data(), points.size(), out);
}

void PolygonCollider::Reflect(FieldReader& f) {
  ReflectOffset(f);
  f.Required("points", points);
  // Only the count is checked; the overlap test also relies on the points being convex and in
  // outline order.
  if (points.size() < 3) f.Fail(f.path() + ".points", "at least 3 points of a convex polygon");
}

}  // namespace eng
