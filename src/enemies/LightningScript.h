#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

namespace Orvane {

class GameManager;

// A bolt of the gods: flies left with a speed that jitters a little every
// frame, stands still once the hero has died, and removes itself behind the
// left edge of the sky. It sounds once, when it appears.
class LightningScript : public eng::Component {
 public:
  static constexpr const char* kTypeName = "LightningScript";

  // World units per second; the run manager sets it on each new bolt.
  float speed = 8.0f;

  void OnCreate() override;
  void Update() override;
  void Reflect(eng::FieldReader& fields) override;

 private:
  eng::Ref<eng::Transform> cachedTransform;
  eng::Ref<GameManager> gameManager;
};

}  // namespace Orvane
