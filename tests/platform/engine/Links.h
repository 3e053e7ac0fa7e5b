#pragma once

#include <vector>

#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/FieldReader.h"
#include "engine/Handle.h"
#include "engine/Template.h"
#include "engine/Transform.h"

namespace eng::testkit {

// A component with one field of each kind of reference the scene data can make.
class Links : public Component {
 public:
  static constexpr const char* kTypeName = "TestLinks";
  Ref<Transform> muzzle;
  Ref<CircleCollider> hitbox;
  std::vector<Ref<GameObject>> parts;
  Ref<GameObject> target;
  const Template* spawns = nullptr;

  void Reflect(FieldReader& f) override {
    f.Field("muzzle", muzzle);
    f.Field("hitbox", hitbox);
    f.Field("parts", parts);
    f.Field("target", target);
    f.Field("spawns", spawns);
  }
};

}  // namespace eng::testkit
