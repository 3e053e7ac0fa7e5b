#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "presentation/SpriteArrayScript.h"

namespace Orvane {

class GameManager;

// One head of the dragon, a child of its body. It bobs on a phase of its own
// around the height it was made at and, once the body lets it, spits its
// share of the fireballs at the hero at random intervals. Its frames: 0 with
// the jaw shut, 1 with it open.
class DragonScript : public eng::Component {
 public:
  static constexpr const char* kTypeName = "DragonScript";

  // From the start of one attack of this head to the start of its next.
  float nextAttackMin = 0.5f;
  float nextAttackMax = 1.5f;
  float floatSpeed = 1.0f;   // radians per second
  float floatScalar = 1.0f;  // world units
  const eng::Template* fireballPrefab = nullptr;
  eng::Ref<eng::Transform> transformFirePos;
  // This head's share of the stage's fireballs; the body sets it.
  int32_t fireballsToSpawn = 0;

  // The body calls this when its entry flight ends.
  void AllowAttack();
  int32_t AttacksDone() const { return attacksDone; }

  void OnCreate() override;
  void Update() override;
  void Reflect(eng::FieldReader& fields) override;

 private:
  eng::Routine FireAttack();

  eng::Ref<GameManager> gameManager;
  eng::Ref<eng::Transform> cachedTransform;
  eng::Vec3 basePosition;
  float floatAngle = 0;
  eng::Ref<SpriteArrayScript> spriteArrayScript;
  double nextAttackTime = 0;
  int32_t attacksDone = 0;
  eng::RoutineHandle attackRoutine;
  bool attackAllowed = false;
  // The bob pauses while the head breathes fire.
  bool attacking = false;
};

}  // namespace Orvane
