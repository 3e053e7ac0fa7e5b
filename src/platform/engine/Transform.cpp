/*
 * Works out world placement by walking up the parents on every call, and turns world values back
 * into local ones for the setters. Only an object's own turn and scale are cached; they depend on
 * nothing above it, so a change to a parent leaves its children's caches valid.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace eng {

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

const Affine2& Transform::LocalTurnAndScale() const {
  if (turnAndScaleStale_) {
    turnAndScale_ = Affine2::FromTRS({0, 0}, localRotation_, {localScale_.x, localScale_.y});
    turnAndScaleStale_ = false;
  }
  return turnAndScale_;
}

namespace {

// Out of line, so that the compiler does not unroll the parent chain into
// every call and make objects without a parent pay for it.
[[gnu::noinline]] Affine2 InParent(const Transform& parent, const Affine2& local) {
  return parent.WorldMatrix() * local;
}

}  // namespace

Affine2 Transform::WorldMatrix() const {
  Affine2 local = LocalTurnAndScale();
  // The translation goes into a copy of the cached matrix, which is why moving an object need not
  // mark the cache stale.
  local.tx = localPosition_.x;
  local.ty = localPosition_.y;
  const Transform* p = parent();
  return p ? InParent(*p, local) : local;
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  if (!p) return localPosition_;
  const Vec2 xy = p->WorldMatrix().Apply({localPosition_.x, localPosition_.y});
  return {xy.x, xy.y, p->WorldZ() + localPosition_.z};
}

float Transform::WorldZ() const {
  const Transform* p = parent();
  return p ? p->WorldZ() + localPosition_.z : localPosition_.z;
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = parent();
  if (!p) {
    localPosition_ = world;
    return;
  }
  const Affine2 m = p->WorldMatrix();
  const float det = m.a * m.d - m.b * m.c;
  // The local position, z included, stays as it was in this case.
  if (det == 0) return;  // a parent scaled to nothing has no inside to put us in
  const float dx = world.x - m.tx, dy = world.y - m.ty;
  // The inverse of the parent's 2 x 2 part, applied to the offset from its origin. With an
  // unturned parent at x = 10 scaled by 2, world x = 14 gives (2 * 4 - 0) / 4 = 2.
  localPosition_ = {(m.d * dx - m.c * dy) / det, (-m.b * dx + m.a * dy) / det,
                    world.z - p->WorldZ()};
}

float Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
  const Transform* p = parent();
  SetLocalRotation(p ? worldDegrees - p->rotation() : worldDegrees);
}

// Multiplies the scales axis by axis up the chain, leaving the turns between them out.
Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  if (!p) return localScale_;
  const Vec3 ps = p->lossyScale();
  return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

}  // namespace eng
