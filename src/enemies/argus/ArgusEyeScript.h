#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "presentation/SpriteArrayScript.h"

namespace Orvane {

class ArgusManagerScript;
class GameManager;

enum class ArgusEyeState : int32_t {
  WAIT = 0,
  BLINK_INIT = 1,
  BLINK_RUN = 2,
  BLINK_CLEANUP = 3,
  LASER_INIT = 4,
  LASER_RUN = 5,
  LASER_CLEANUP = 6,
};

// One of Argus's three eyes. Told to attack, it swells for half a second
// with its lid shut, then opens and fires its laser across the field; when
// the laser goes out it hands the turn back to Argus and, from its second
// laser on, credits the hero with one obstacle outlived.
class ArgusEyeScript : public eng::Component {
 public:
  static constexpr const char* kTypeName = "ArgusEyeScript";

  // Frames of the eye's animator, if it has one.
  static constexpr int kFrameOpen = 0;
  static constexpr int kFrameShut = 1;
  static constexpr int kFrameFiring = 2;

  // Eye 0 alone sounds the first volley, which all three fire together.
  int32_t ID = 0;
  // Active only while the eye fires.
  eng::Ref<eng::GameObject> laser;
  // The first volley lasts exactly the least duration.
  float laserDurationMin = 0.9f;
  float laserDurationMax = 1.1f;
  // From the start of the blink to the end of the laser.
  bool attacking = false;
  float laserDuration = 0;

  void Attack();
  void BlinkDone();
  ArgusEyeState State() const { return eyeState; }

  void OnCreate() override;
  void OnDisable() override;
  void Update() override;
  void Reflect(eng::FieldReader& fields) override;

 private:
  void StartLaser();
  void EndLaser();
  void ShowFrame(int frame);

  eng::Ref<GameManager> gameManager;
  eng::Ref<ArgusManagerScript> argusManager;
  eng::Ref<SpriteArrayScript> frames_;
  double laserOnTime = 0;
  float restScale = 1;
  ArgusEyeState eyeState = ArgusEyeState::WAIT;
  bool firstLaser = true;
  bool playLaserSound = false;
};

}  // namespace Orvane
