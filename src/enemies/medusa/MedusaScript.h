#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/Component.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "presentation/SpriteArrayScript.h"

namespace Orvane {

class GameManager;

enum class MedusaState : int32_t {
  ENTER_INIT = 0,
  ENTER_RUN = 1,
  ENTER_CLEANUP = 2,  // never entered: the flight in goes straight to FIGHTING
  FIGHTING = 3,
  EXIT_INIT = 4,
  EXIT_RUN = 5,
  EXIT_CLEANUP = 6,
  FINAL_ATTACK_INIT = 7,
  FINAL_ATTACK_RUN = 8,
  FINAL_ATTACK_CLEANUP = 9,  // never entered: she is gone before it
  MAX_NUM_PHOENIX_STATES = 10,
};

// The boss of a MEDUSA stage. She arcs in to the bosses' spot keeping level
// with the hero, then follows his height and fires her gaze: a beam that
// grows in two timed steps and vanishes, each one an obstacle the hero
// outlives. After the last one she winds out in a spiral and charges straight
// at where the hero was, off the left edge of the sky, where she removes
// herself. Nobody tells her to leave. The hero, not Medusa, decides what
// touching her body or her beam means.
class MedusaScript : public eng::Component {
 public:
  static constexpr const char* kTypeName = "MedusaScript";

  // Pause in seconds between the end of one gaze and the start of the next.
  float nextAttackMin = 0.5f;
  float nextAttackMax = 1.5f;
  // Time in seconds between two body frames.
  float nextFlapTimeMin = 0;
  float nextFlapTimeMax = 0;
  // Seconds of the flight in, and of the final spin.
  float enterDuration = 1.0f;
  float finalAttackSpeed = 1.0f;  // world units per second
  // Greatest change of height per frame while following the hero.
  float trackSpeed = 0.5f;
  // The drift in place once the run is over: radians per second, and the
  // height added per frame at its crest.
  float floatSpeed = 4.0f;
  float floatScalar = 0.005f;
  // Head frames: 0 at rest, 1 while she gazes.
  eng::Ref<SpriteArrayScript> spriteArrayScriptHead;
  // Seconds of one beam, both halves.
  float fullLaserTime = 0.4f;
  // The beam; its local scale at creation is where each beam starts.
  eng::Ref<eng::Transform> transformLaser;
  eng::Vec3 laserEndScale_1;
  eng::Vec3 laserEndScale_2;
  // Obstacles of the fight: one less than this many beams, then the charge.
  // Replaced at the start by the run manager's medusaFireballsToSpawn.
  int32_t fireballsToSpawn = 0;
  MedusaState state = MedusaState::ENTER_INIT;
  // Shown, with its own collider, in place of her body and head from the
  // start of the final spin, turning at spinPoseTurnSpeed degrees per second.
  eng::Ref<eng::GameObject> spinPose;
  float spinPoseTurnSpeed = 0;

  int32_t AttacksDone() const { return attacksDone; }
  bool Attacking() const { return attacking; }
  eng::Vec3 ChargeVelocity() const { return chargeVelocity; }

  void Start() override;
  void Update() override;
  void Reflect(eng::FieldReader& fields) override;

 private:
  eng::Vec3 EnterRun();
  eng::Vec3 Fight(eng::Vec3 p);
  void ExitInit(eng::Vec3 p);
  eng::Vec3 ExitRun();
  void AimCharge(eng::Vec3 p);
  eng::Vec3 Charge(eng::Vec3 p);
  float HeroHeight() const;
  float NextAttackPause();
  eng::Routine FlapAnimation();
  eng::Routine LaserAttack();
  eng::Routine LaserBeam();

  eng::Ref<GameManager> gameManager;
  eng::Ref<eng::Transform> cachedTransform;
  eng::Ref<eng::Transform> enterPointTransform;
  eng::Vec3 pathStart;
  eng::Vec3 pathEnd;
  double phaseStartTime = 0;
  eng::Ref<SpriteArrayScript> spriteArrayScript;
  double nextAttackTime = 0;
  int32_t attacksDone = 0;
  eng::Vec3 laserRestScale;
  eng::RoutineHandle attackRoutine;
  bool attacking = false;
  float floatAngle = 0;
  eng::Vec3 spinDirection;
  eng::Vec3 spinOffset;
  eng::Vec3 chargeVelocity;
};

}  // namespace Orvane

template <>
struct eng::EnumNames<Orvane::MedusaState> {
  using T = Orvane::MedusaState;
  static constexpr std::array<std::pair<std::string_view, T>, 10> entries{{
      {"ENTER_INIT", T::ENTER_INIT},
      {"ENTER_RUN", T::ENTER_RUN},
      {"ENTER_CLEANUP", T::ENTER_CLEANUP},
      {"FIGHTING", T::FIGHTING},
      {"EXIT_INIT", T::EXIT_INIT},
      {"EXIT_RUN", T::EXIT_RUN},
      {"EXIT_CLEANUP", T::EXIT_CLEANUP},
      {"FINAL_ATTACK_INIT", T::FINAL_ATTACK_INIT},
      {"FINAL_ATTACK_RUN", T::FINAL_ATTACK_RUN},
      {"FINAL_ATTACK_CLEANUP", T::FINAL_ATTACK_CLEANUP},
  }};
};
