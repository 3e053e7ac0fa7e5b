#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace Orvane {

class GameManager;
class PlayerScript;

// The companion pet: level with the hero sideways, trailing him up and down.
// Whether it shows, and which pet it is, is the run manager's business.
class OrvanePet : public eng::Component {
 public:
  static constexpr const char* kTypeName = "OrvanePet";

  // Added to the hero's position at a reset, and once more every frame while
  // following, so a settled pet sits ten offsets from a resting hero.
  eng::Vec3 petOffset;

  void ResetPet();

  void OnCreate() override;
  void Update() override;
  void Reflect(eng::FieldReader& fields) override;

 private:
  eng::Ref<GameManager> gameManager;
  eng::Ref<PlayerScript> playerScript;
};

}  // namespace Orvane
