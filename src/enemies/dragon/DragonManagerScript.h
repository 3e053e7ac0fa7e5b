#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldReader.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace Orvane {

class DragonScript;
class GameManager;

enum class DragonState : int32_t {
  ENTER_INIT = 0,
  ENTER_RUN = 1,
  ENTER_CLEANUP = 2,
  FIGHTING = 3,
  EXIT_INIT = 4,  // written by the run manager when the stage ends
  EXIT_RUN = 5,
  EXIT_CLEANUP = 6,
  MAX_NUM_STATES = 7,
};

// The dragon's body: it sweeps in to its marker, shares the stage's
// fireballs out among its heads and lets them attack once it has arrived,
// holds still while they fight, and sweeps off with them when the run
// manager sends it away.
class DragonManagerScript : public eng::Component {
 public:
  static constexpr const char* kTypeName = "DragonManagerScript";

  // Of the entry flight and of the exit flight.
  float enterDuration = 1.0f;
  DragonState state = DragonState::ENTER_INIT;

  // Attacks begun by all the heads so far.
  int32_t AttacksDone() const;

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void Reflect(eng::FieldReader& fields) override;

 private:
  void ShareFireballs();
  // Where the current flight has got to; `arrived` on its last step.
  eng::Vec3 Fly(bool& arrived) const;
  void LetHeadsAttack();

  eng::Ref<GameManager> gameManager;
  eng::Ref<eng::Transform> cachedTransform;
  eng::Ref<eng::Transform> enterPointTransform;
  eng::Ref<eng::Transform> exitPointTransform;
  eng::Vec3 pathStart;
  eng::Vec3 pathEnd;
  double phaseStartTime = 0;
  std::vector<eng::Ref<DragonScript>> dragonHeads;
};

}  // namespace Orvane

template <>
struct eng::EnumNames<Orvane::DragonState> {
  using S = Orvane::DragonState;
  static constexpr std::array<std::pair<std::string_view, S>, 7> entries{{
      {"ENTER_INIT", S::ENTER_INIT},
      {"ENTER_RUN", S::ENTER_RUN},
      {"ENTER_CLEANUP", S::ENTER_CLEANUP},
      {"FIGHTING", S::FIGHTING},
      {"EXIT_INIT", S::EXIT_INIT},
      {"EXIT_RUN", S::EXIT_RUN},
      {"EXIT_CLEANUP", S::EXIT_CLEANUP},
  }};
};
