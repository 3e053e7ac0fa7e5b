#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/Component.h"
#include "engine/FieldReader.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "presentation/SpriteArrayScript.h"

namespace Orvane {

class GameManager;

enum class PhoenixState : int32_t {
  ENTER_INIT = 0,
  ENTER_RUN = 1,
  ENTER_CLEANUP = 2,
  FIGHTING = 3,
  EXIT_INIT = 4,  // written by the run manager when the stage ends
  EXIT_RUN = 5,
  EXIT_CLEANUP = 6,
  MAX_NUM_PHOENIX_STATES = 7,
};

// The phoenix: it sweeps in to its spot, hovers there with a slow bob while
// its wings beat, and throws its attacks at the hero one at a time; one
// attack of a long enough fight is a rapid burst, announced by its cry and
// an orange flash. When the run manager sends it away it sweeps off and
// removes itself. Frames 0 to 3 are the wing cycle, 3 and 4 the attack poses.
class PhoenixScript : public eng::Component {
 public:
  static constexpr const char* kTypeName = "PhoenixScript";

  // The pause from the end of one attack to the start of the next.
  float nextAttackMin = 0.5f;
  float nextAttackMax = 1.5f;
  // Between two wing frames.
  float nextFlapTimeMin = 0;
  float nextFlapTimeMax = 0;
  float floatSpeed = 1.0f;   // radians per second
  float floatScalar = 1.0f;  // world units
  // Of the entry flight and of the exit flight.
  float enterDuration = 1.0f;
  const eng::Template* fireballPrefab = nullptr;
  eng::Ref<eng::Transform> transformFirePos;
  // Attacks in the fight; the run manager's count replaces it.
  int32_t fireballsToSpawn = 0;
  int32_t rapidFireShotsToSpawn = 3;
  PhoenixState phoenixState = PhoenixState::ENTER_INIT;

  int32_t AttacksDone() const { return attacksDone; }
  // The attack (counting from 1) that is the rapid burst, -1 for none.
  int32_t RapidFireAttackNumber() const { return rapidFireAttackNumber; }

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void Reflect(eng::FieldReader& fields) override;

 private:
  eng::Vec3 Hover(eng::Vec3 p);
  // Where the current flight has got to; `arrived` on its last step.
  eng::Vec3 Fly(bool& arrived) const;
  eng::Routine FlapAnimation();
  eng::Routine FireballAttack();
  // One fireball from the fire point; only the last of a burst carries its
  // score band, so that each attack counts as one obstacle.
  void Shoot(bool scored);

  eng::Ref<GameManager> gameManager;
  eng::Ref<eng::Transform> cachedTransform;
  eng::Ref<eng::Transform> enterPointTransform;
  eng::Ref<eng::Transform> exitPointTransform;
  // Its height is also the centre of the hover bob.
  eng::Vec3 pathStart;
  eng::Vec3 pathEnd;
  double phaseStartTime = 0;
  eng::Ref<SpriteArrayScript> spriteArrayScript;
  eng::Ref<eng::SpriteRenderer> spriteRenderer;
  float floatAngle = 0;
  double nextAttackTime = 0;
  int32_t attacksDone = 0;
  eng::RoutineHandle flapRoutine;
  eng::RoutineHandle attackRoutine;
  bool attacking = false;
  bool rapidFireDone = false;
  int32_t rapidFireAttackNumber = -1;
};

}  // namespace Orvane

template <>
struct eng::EnumNames<Orvane::PhoenixState> {
  using S = Orvane::PhoenixState;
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
