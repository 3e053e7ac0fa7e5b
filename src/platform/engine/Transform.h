#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"

namespace eng {

class GameObject;

// Placement of one object relative to its parent. The game is 2D: rotation is
// about z only, in degrees, counter-clockwise. World values are computed
// through the parent chain when asked for, so moving a parent moves its
// children without any bookkeeping.
class Transform : public Lifetime {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    turnAndScaleStale_ = true;
  }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    turnAndScaleStale_ = true;
  }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  float rotation() const;
  void SetRotation(float worldDegrees);
  void RotateZ(float degrees) { SetLocalRotation(localRotation_ + degrees); }
  Vec3 lossyScale() const;

  // Local-to-world map in the xy plane.
  Affine2 WorldMatrix() const;

 private:
  // The local map without its translation, kept until the rotation or scale
  // changes: most objects never turn, and its sine and cosine are the dear
  // part of every world placement.
  const Affine2& LocalTurnAndScale() const;
  // position().z alone, without the parents' matrices.
  float WorldZ() const;

  GameObject& owner_;
  Vec3 localPosition_;
  Vec3 localScale_{1, 1, 1};
  float localRotation_ = 0;
  mutable Affine2 turnAndScale_;
  mutable bool turnAndScaleStale_ = true;
};

}  // namespace eng
