#pragma once

#include <cstdint>
#include <string>

#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "presentation/SpriteArrayScript.h"

namespace Orvane {

class GameManager;

// Orvane himself: bobs while the game waits for the first tap, flaps and
// falls while playing, spins down after death. Only the vertical axis is his;
// the run manager moves him sideways. He turns contacts into hits, instant
// deaths and passed obstacles and reports them through the run manager's
// fields.
class PlayerScript : public eng::Component {
 public:
  static constexpr const char* kTypeName = "PlayerScript";

  // Hide/show blinks after a non-fatal hit; the sprite toggles 2n - 1 times.
  int32_t playerHitNumBlinks = 0;
  float playerHitBlinkDuration = 0.1f;
  float nextFlapTimeMin = 0.15f;
  float nextFlapTimeMax = 0.35f;
  float stopFlapDelay = 0.1f;
  float preGameFloatSpeed = 1.0f;   // radians per second
  float preGameFloatScalar = 0.5f;  // world units
  float flapPower = 1.0f;
  // Added to the vertical speed once per playing frame; creation sets it.
  float gravity = -0.25f;
  // Multiplies the vertical speed once per playing frame.
  float drag = 0.99f;
  // Frame 0 is the rest pose, frame 1 the flap pose.
  eng::Ref<SpriteArrayScript> sas;
  // The death fall ends once the hero is below this object.
  eng::Ref<eng::GameObject> deadBottomObject;
  float dieSpeed = 2.0f;
  float dieRotateSpeed = 10.0f;  // degrees per frame
  // Home position; the run manager moves it when the hero leaves the tower.
  eng::Vec3 startPos;
  eng::Ref<eng::SpriteRenderer> spriteRenderer;
  int32_t healthMax = 3;
  int32_t healthCurrent = 0;
  bool allowAutoFlapSound = false;

  void Flap();
  void StartAutoFlap();
  void StopAutoFlap();
  void Die();
  void PlayerReset();
  void PlayerResetStartPosition();
  void ScorePoint();
  void HandleCollision(const std::string& tag);
  void HandleCollision(eng::Collider& other);

  void OnCreate() override;
  void Update() override;
  void OnContactBegin(eng::Collider& other) override;
  void Reflect(eng::FieldReader& fields) override;
  void Methods(eng::MethodTable& table) override;

 private:
  void PlayerHit(bool instantKill);
  void RunDeathSteps();
  void StopFlap();
  void ScheduleAutoFlapReturn();
  bool AutoFlapMaySound() const;
  eng::Routine AutoFlap();
  eng::Routine HitBlink();

  eng::Ref<eng::Transform> cachedTransform;
  float startRotation = 0;  // degrees about z
  eng::Ref<eng::PolygonCollider> polygonCollider;
  float verticalSpeed = 0;
  eng::Ref<GameManager> gameManager;
  float floatAngle = 0;
  float floatOffset = 0;
  bool isDying = false;
  eng::RoutineHandle autoFlapRoutine;
  bool isHitBlinking = false;
};

}  // namespace Orvane
