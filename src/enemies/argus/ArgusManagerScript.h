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
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace Orvane {

class ArgusEyeScript;
class GameManager;

enum class ArgusState : int32_t {
  PUSH_OUT_INIT = 0,
  PUSH_OUT_RUN = 1,
  PUSH_OUT_CLEANUP = 2,
  BRING_IN_INIT = 3,
  BRING_IN_RUN = 4,
  BRING_IN_CLEANUP = 5,
  PAUSE_INIT = 6,
  PAUSE_RUN = 7,
  PAUSE_CLEANUP = 8,
  SEPARATE_INIT = 9,
  SEPARATE_RUN = 10,
  SEPARATE_CLEANUP = 11,
  MAIN_ATTACK_STATE_INIT = 12,
  MAIN_ATTACK_STATE_RUN = 13,
  MAIN_ATTACK_STATE_CLEANUP = 14,
  FADE_EYES_INIT = 15,
  FADE_EYES_RUN = 16,
  FADE_EYES_CLEANUP = 17,
  MAX_ARGUS_STATES = 18,
};

// Argus, the boss of an ARGUS stage. He opens with a show: his body slides
// in on an arc while his three eyes push out into a turning ring, fire one
// volley together as the ring draws in, and split apart up and down. Then
// each eye bobs on its own rhythm and the eyes take turns to fire, at most
// two at a time, until the run manager ends his stage by writing
// MAIN_ATTACK_STATE_CLEANUP; he fades out and removes himself.
class ArgusManagerScript : public eng::Component {
 public:
  static constexpr const char* kTypeName = "ArgusManagerScript";

  // The show moves elements 0, 1 and 2: exactly three eyes.
  std::vector<eng::Ref<ArgusEyeScript>> argusEyeScript;
  // The giant's body picture, kept upright while the ring turns and faded
  // out with the eyes; none by default.
  eng::Ref<eng::SpriteRenderer> bodyRenderer;
  float nextAttackTimeMin = 1.0f;
  float nextAttackTimeMax = 1.5f;
  float rotationDistanceOfEyeball = 4.0f;  // ring radius, world units
  float finalDistanceOfEyeball = 4.0f;     // upper and lower eye from the centre
  float enterDuration = 2.0f;
  float rotationSpeed = 2.0f;  // degrees per second
  float bringEyesInDuration = 5.0f;
  float pushEyeballsOutDuration = 1.0f;
  float separateDuration = 1.0f;
  float separatePauseDuration = 1.0f;
  float eyeballSinSpeedMin = 1.0f;  // radians per second
  float eyeballSinSpeedMax = 2.0f;
  // Eyes told to attack since a laser last ended.
  int32_t attackers = 0;
  ArgusState argusState = ArgusState::PUSH_OUT_INIT;

  // Called by an eye when its laser ends.
  void ResetAttack();
  // Attacks ordered in the main phase.
  int32_t LasersSpawned() const { return lasersSpawned; }

  void OnCreate() override;
  void Update() override;
  void Reflect(eng::FieldReader& fields) override;
  void Methods(eng::MethodTable& table) override;

 private:
  void RunState();
  void PushEyesOut();
  void BringEyesIn();
  void PlaceEyesOnRing(float radius);
  void SeparateEyes();
  void BobEyes();
  void OrderNextAttack();
  void FadeEyes();
  void FadeEyesDone();
  void AllEyesAttack();
  void FlyIn();
  void TurnRing();
  bool Leaving() const;
  float RandomAttackDelay();

  eng::Ref<GameManager> gameManager;
  eng::Ref<eng::Transform> cachedTransform;
  double phaseStartTime = 0;
  double enterStartTime = 0;
  float rotationStep = 0;
  eng::Ref<eng::Transform> enterPointTransform;
  eng::Vec3 pathStart;
  eng::Vec3 pathEnd;
  bool enterDone = false;
  bool pushOutDone = false;
  bool eyesBroughtIn = false;
  std::vector<eng::Ref<eng::SpriteRenderer>> eyeRenderers;
  std::vector<eng::Vec3> eyeBasePositions;
  std::vector<float> eyeSinPhases;
  std::vector<float> eyeSinSpeeds;
  double nextAttackTime = 0;
  int32_t lasersSpawned = 0;
};

}  // namespace Orvane

template <>
struct eng::EnumNames<Orvane::ArgusState> {
  using M = Orvane::ArgusState;
  static constexpr std::array<std::pair<std::string_view, M>, 18> entries{{
      {"PUSH_OUT_INIT", M::PUSH_OUT_INIT},
      {"PUSH_OUT_RUN", M::PUSH_OUT_RUN},
      {"PUSH_OUT_CLEANUP", M::PUSH_OUT_CLEANUP},
      {"BRING_IN_INIT", M::BRING_IN_INIT},
      {"BRING_IN_RUN", M::BRING_IN_RUN},
      {"BRING_IN_CLEANUP", M::BRING_IN_CLEANUP},
      {"PAUSE_INIT", M::PAUSE_INIT},
      {"PAUSE_RUN", M::PAUSE_RUN},
      {"PAUSE_CLEANUP", M::PAUSE_CLEANUP},
      {"SEPARATE_INIT", M::SEPARATE_INIT},
      {"SEPARATE_RUN", M::SEPARATE_RUN},
      {"SEPARATE_CLEANUP", M::SEPARATE_CLEANUP},
      {"MAIN_ATTACK_STATE_INIT", M::MAIN_ATTACK_STATE_INIT},
      {"MAIN_ATTACK_STATE_RUN", M::MAIN_ATTACK_STATE_RUN},
      {"MAIN_ATTACK_STATE_CLEANUP", M::MAIN_ATTACK_STATE_CLEANUP},
      {"FADE_EYES_INIT", M::FADE_EYES_INIT},
      {"FADE_EYES_RUN", M::FADE_EYES_RUN},
      {"FADE_EYES_CLEANUP", M::FADE_EYES_CLEANUP},
  }};
};
