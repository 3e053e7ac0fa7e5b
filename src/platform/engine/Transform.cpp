#include "platform/engine/Transform.h"

#include "platform/engine/GameObject.h"

namespace orvane {

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Affine2 Transform::WorldMatrix() const {
  const Affine2 local = Affine2::FromTRS({localPosition_.x, localPosition_.y}, localRotation_,
                                         {localScale_.x, localScale_.y});
  const Transform* p = parent();
  return p ? p->WorldMatrix() * local : local;
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  if (!p) return localPosition_;
  const Vec2 xy = p->WorldMatrix().Apply({localPosition_.x, localPosition_.y});
  return {xy.x, xy.y, p->position().z + localPosition_.z};
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = parent();
  if (!p) {
    localPosition_ = world;
    return;
  }
  const Affine2 m = p->WorldMatrix();
  const float det = m.a * m.d - m.b * m.c;
  if (det == 0) return;  // a parent scaled to nothing has no inside to put us in
  const float dx = world.x - m.tx, dy = world.y - m.ty;
  localPosition_ = {(m.d * dx - m.c * dy) / det, (-m.b * dx + m.a * dy) / det,
                    world.z - p->position().z};
}

float Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
  const Transform* p = parent();
  localRotation_ = p ? worldDegrees - p->rotation() : worldDegrees;
}

Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  if (!p) return localScale_;
  const Vec3 ps = p->lossyScale();
  return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

}  // namespace orvane
