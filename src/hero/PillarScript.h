#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

namespace Orvane {

class GameManager;

// Slides a pillar left at the run manager's pillar speed and removes it once
// it has passed the left edge of the sky. The hero, not the pillar, decides
// what touching it means.
class PillarScript : public eng::Component {
 public:
  static constexpr const char* kTypeName = "PillarScript";

  void OnCreate() override;
  void Update() override;
  void Reflect(eng::FieldReader& f) override;

 private:
  eng::Ref<GameManager> gameManager;
  eng::Ref<eng::Transform> cachedTransform;
};

}  // namespace Orvane
