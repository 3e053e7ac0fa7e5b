#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "presentation/SpriteArrayScript.h"

namespace Orvane {

class GameManager;

enum class HarpyState : int32_t {
  FLYING_TO_SPOT = 0,
  HOVERING = 1,
  ATTACK = 2,
  MAX_NUM_HARPY_STATES = 3,
};

enum class HarpyAttackType : int32_t {
  STRAIGHT_ACROSS = 0,  // fly straight to the left
  AT_PLAYER = 1,        // dive along a line aimed at the hero
};

// A harpy swoops in to the run manager's hover spot, bobs there for a while,
// then attacks: straight to the left, or diving at where the hero was when
// the hover ended. It removes itself once past the left edge of the sky. The
// hero, not the harpy, decides what touching it means.
class HarpyScript : public eng::Component {
 public:
  static constexpr const char* kTypeName = "HarpyScript";

  float flyToSpotDuration = 1.0f;
  float flyToSpotDurationRandomRange = 0.3f;
  float hoverDuration = 1.0f;
  float hoverDurationRandomRange = 0.2f;
  float flapMinDuration = 0.25f;
  float flapMaxDuration = 0.25f;
  float floatSpeed = 1.0f;   // radians per second
  float floatScalar = 0.5f;  // world units
  // Replaced at creation by a speed drawn from this and the range above it.
  float attackSpeed = 0.2f;
  float attackSpeedRandomRange = 0.2f;

  HarpyState State() const { return harpyState; }
  HarpyAttackType AttackType() const { return attackType; }

  void OnCreate() override;
  void Update() override;
  void Reflect(eng::FieldReader& fields) override;

 private:
  eng::Vec3 FlyToSpot(eng::Vec3 p);
  eng::Vec3 Hover(eng::Vec3 p);
  eng::Vec3 Attack(eng::Vec3 p);
  void StartAttack(eng::Vec3 from);
  float LeftLineX() const;
  eng::Routine FlapAnimation(eng::Ref<SpriteArrayScript> spriteArray, int start_frame,
                             int end_frame, float delay_min, float delay_max);

  eng::Ref<eng::Transform> cachedTransform;
  eng::Vec3 fromPosition;
  eng::Vec3 toPosition;
  double phaseStartTime = 0;
  float floatOffset = 0;
  float floatAngle = 0;
  eng::Ref<GameManager> gameManager;
  float flyDuration = 0;
  float hoverTime = 0;
  eng::Vec3 attackVelocity;
  HarpyState harpyState = HarpyState::FLYING_TO_SPOT;
  HarpyAttackType attackType = HarpyAttackType::STRAIGHT_ACROSS;
  eng::Ref<SpriteArrayScript> spriteArrayScript;
  eng::RoutineHandle flapRoutine;
};

}  // namespace Orvane
