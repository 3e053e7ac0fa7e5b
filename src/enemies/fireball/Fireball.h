#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace Orvane {

class GameManager;

// The phoenix's and the dragon heads' shot: it aims once, when it appears, at
// where the hero is then, and flies straight on at a fixed step per frame. It
// turns its picture (drawn pointing left) along its flight, stands still once
// the hero has died, and removes itself behind the left edge of the sky.
class Fireball : public eng::Component {
 public:
  static constexpr const char* kTypeName = "Fireball";

  // World units per frame, not per second.
  float speed = 0.2f;

  void OnCreate() override;
  void Update() override;
  void Reflect(eng::FieldReader& fields) override;

 private:
  eng::Ref<GameManager> gameManager;
  eng::Ref<eng::Transform> cachedTransform;
  eng::Vec3 velocity;
};

}  // namespace Orvane
