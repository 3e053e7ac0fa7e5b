#include "enemies/argus/ArgusManagerScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "core/TimedEffects.h"
#include "enemies/argus/ArgusEyeScript.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Timing.h"

namespace Orvane {

namespace {

using Sound = SoundManager::SoundId;

constexpr size_t kEyes = 3;
// The eyes sit a third of a turn apart on the ring, eye 0 on top.
constexpr float kRingSpacingDegrees = 120.0f;
constexpr double kFirstVolleyShare = 0.1;
constexpr float kFadeSeconds = 0.5f;

// The timed phases of the show end once their share reaches 1 in double.
constexpr eng::PhaseEnd kShowPhaseEnd = eng::PhaseEnd::AtEndInDouble;

eng::Vec3 TurnedAboutZ(eng::Vec3 v, float degrees) {
  const float r = eng::DegToRad(degrees);
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

void ArgusManagerScript::OnCreate() {
  gameManager = scene().FindWithTag(tags::kGameManager)->GetComponent<GameManager>();
  argusState = ArgusState::PUSH_OUT_INIT;
  cachedTransform = &transform();
  rotationStep = 0;
  phaseStartTime = enterStartTime = Now();
  enterPointTransform = &scene().FindWithTag(tags::kPhoenixEnter)->transform();
  pathStart = cachedTransform->position();
  pathEnd = enterPointTransform->position();
  pushOutDone = eyesBroughtIn = enterDone = false;
  eyeSinPhases.assign(argusEyeScript.size(), 0.0f);
  eyeSinSpeeds.clear();
  eyeRenderers.clear();
  for (const eng::Ref<ArgusEyeScript>& eye : argusEyeScript) {
    eyeSinSpeeds.push_back(scene().random().Range(eyeballSinSpeedMin, eyeballSinSpeedMax));
    eyeRenderers.emplace_back(eye->gameObject().GetComponent<eng::SpriteRenderer>());
  }
  eyeBasePositions.assign(argusEyeScript.size(), eng::Vec3{});
  lasersSpawned = 0;
  attackers = 0;
  nextAttackTime = Now() + RandomAttackDelay();
}

void ArgusManagerScript::Update() {
  RunState();
  FlyIn();
  TurnRing();
}

void ArgusManagerScript::RunState() {
  switch (argusState) {
    case ArgusState::PUSH_OUT_INIT:
      SoundManager::PlaySoundFX(Sound::SOUND_FX_ARGUS_ENTER_SCENE);
      argusState = ArgusState::PUSH_OUT_RUN;
      break;
    case ArgusState::PUSH_OUT_RUN:
      PushEyesOut();
      if (pushOutDone) argusState = ArgusState::PUSH_OUT_CLEANUP;
      break;
    case ArgusState::PUSH_OUT_CLEANUP:
      argusState = ArgusState::BRING_IN_INIT;
      break;
    case ArgusState::BRING_IN_INIT:
      phaseStartTime = Now();
      Invoke("AllEyesAttack", bringEyesInDuration * kFirstVolleyShare);
      argusState = ArgusState::BRING_IN_RUN;
      break;
    case ArgusState::BRING_IN_RUN:
      BringEyesIn();
      if (enterDone && eyesBroughtIn) argusState = ArgusState::BRING_IN_CLEANUP;
      break;
    case ArgusState::BRING_IN_CLEANUP:
      argusState = ArgusState::PAUSE_INIT;
      break;
    case ArgusState::PAUSE_INIT:
      phaseStartTime = Now();
      argusState = ArgusState::PAUSE_RUN;
      break;
    case ArgusState::PAUSE_RUN:
      if (Now() - phaseStartTime > separatePauseDuration) argusState = ArgusState::PAUSE_CLEANUP;
      break;
    case ArgusState::PAUSE_CLEANUP:
      // After the hero's death Argus waits here for the next run to clear him.
      if (gameManager->gameOver) break;
      SoundManager::PlaySoundFX(Sound::MUSIC_BOSS_LOOP, true, 0.1f, 1.0f);
      SoundManager::FadeInSoundFX(Sound::MUSIC_BOSS_LOOP, 0.5f, 1.0f);
      argusState = ArgusState::SEPARATE_INIT;
      break;
    case ArgusState::SEPARATE_INIT:
      phaseStartTime = Now();
      argusState = ArgusState::SEPARATE_RUN;
      break;
    case ArgusState::SEPARATE_RUN:
      SeparateEyes();
      break;
    case ArgusState::SEPARATE_CLEANUP:
      for (size_t i = 0; i < kEyes; ++i)
        eyeBasePositions[i] = argusEyeScript[i]->transform().position();
      argusState = ArgusState::MAIN_ATTACK_STATE_INIT;
      break;
    case ArgusState::MAIN_ATTACK_STATE_INIT:
      phaseStartTime = Now();
      argusState = ArgusState::MAIN_ATTACK_STATE_RUN;
      break;
    case ArgusState::MAIN_ATTACK_STATE_RUN:
      BobEyes();
      OrderNextAttack();
      break;
    case ArgusState::MAIN_ATTACK_STATE_CLEANUP:
      argusState = ArgusState::FADE_EYES_INIT;
      break;
    case ArgusState::FADE_EYES_INIT:
      phaseStartTime = Now();
      FadeEyes();
      argusState = ArgusState::FADE_EYES_RUN;
      break;
    case ArgusState::FADE_EYES_RUN:
    case ArgusState::MAX_ARGUS_STATES:
      break;
    case ArgusState::FADE_EYES_CLEANUP:
      scene().Remove(&gameObject());
      break;
  }
}

void ArgusManagerScript::PushEyesOut() {
  const eng::PhaseProgress push =
      eng::PhaseAt(Now() - phaseStartTime, pushEyeballsOutDuration, kShowPhaseEnd);
  pushOutDone = push.done;
  PlaceEyesOnRing(push.t * rotationDistanceOfEyeball);
}

void ArgusManagerScript::BringEyesIn() {
  const eng::PhaseProgress bring = eng::PhaseAt(Now() - phaseStartTime, bringEyesInDuration, kShowPhaseEnd);
  eyesBroughtIn = bring.done;
  PlaceEyesOnRing((1 - bring.t) * rotationDistanceOfEyeball);
}

// In Argus's own, turning frame.
void ArgusManagerScript::PlaceEyesOnRing(float radius) {
  for (size_t i = 0; i < kEyes; ++i)
    argusEyeScript[i]->transform().SetLocalPosition(
        TurnedAboutZ({0, radius, 0}, kRingSpacingDegrees * static_cast<float>(i)));
}

// Eye 0 stays at the centre; eyes 1 and 2 move straight up and down from it.
void ArgusManagerScript::SeparateEyes() {
  const eng::PhaseProgress split = eng::PhaseAt(Now() - phaseStartTime, separateDuration, kShowPhaseEnd);
  const eng::Vec3 c = enterPointTransform->position();
  const eng::Vec3 apart{0, finalDistanceOfEyeball, 0};
  argusEyeScript[1]->transform().SetPosition(eng::Slerp(c, c + apart, split.t));
  argusEyeScript[2]->transform().SetPosition(eng::Slerp(c, c - apart, split.t));
  if (split.done) argusState = ArgusState::SEPARATE_CLEANUP;
}

void ArgusManagerScript::BobEyes() {
  for (size_t i = 0; i < kEyes; ++i) {
    eyeSinPhases[i] += DeltaTime() * eyeSinSpeeds[i];
    argusEyeScript[i]->transform().SetPosition(eyeBasePositions[i] +
                                               eng::Vec3{0, std::sin(eyeSinPhases[i]), 0});
  }
}

// At most two eyes are told to attack before a laser ends. A busy eye is
// passed over for the next free one in order, and while every eye is busy
// the order waits: telling a firing eye to attack again would start it over
// and lose the laser it was firing, and with it an obstacle of the stage.
void ArgusManagerScript::OrderNextAttack() {
  if (lasersSpawned >= gameManager->argusLasersToSpawn || attackers > 1 ||
      Now() < nextAttackTime || gameManager->gameOver)
    return;
  const int32_t eyes = static_cast<int32_t>(argusEyeScript.size());
  int32_t a = scene().random().Range(0, eyes);
  for (int32_t tried = 1; argusEyeScript[static_cast<size_t>(a)]->attacking; ++tried) {
    if (tried == eyes) return;
    a = (a + 1) % eyes;
  }
  argusEyeScript[static_cast<size_t>(a)]->Attack();
  attackers += 1;
  lasersSpawned += 1;
  nextAttackTime = Now() + RandomAttackDelay();
}

void ArgusManagerScript::ResetAttack() {
  attackers = 0;
  nextAttackTime = Now() + RandomAttackDelay();
}

// Every eye ends in eye 0's colour, see-through; the body fades beside them.
void ArgusManagerScript::FadeEyes() {
  eng::Color gone = eyeRenderers[0]->color;
  gone.a = 0;
  eng::Ref<ArgusManagerScript> self(this);
  for (size_t i = 0; i < kEyes; ++i) {
    CompletionCallback done;
    if (i == kEyes - 1) done = [self] {
      if (self) self->FadeEyesDone();
    };
    StartRoutine(SpriteRendererColorTransition(eyeRenderers[i], gone, kFadeSeconds, done));
  }
  if (eng::SpriteRenderer* body = bodyRenderer.Get()) {
    eng::Color bodyGone = body->color;
    bodyGone.a = 0;
    StartRoutine(SpriteRendererColorTransition(bodyRenderer, bodyGone, kFadeSeconds, {}));
  }
}

void ArgusManagerScript::FadeEyesDone() { argusState = ArgusState::FADE_EYES_CLEANUP; }

// The opening volley comes by a delayed call, which nothing cancels: once
// Argus has been told to go it no longer fires.
void ArgusManagerScript::AllEyesAttack() {
  if (Leaving()) return;
  for (const eng::Ref<ArgusEyeScript>& eye : argusEyeScript) eye->Attack();
}

bool ArgusManagerScript::Leaving() const {
  return argusState >= ArgusState::MAIN_ATTACK_STATE_CLEANUP &&
         argusState < ArgusState::MAX_ARGUS_STATES;
}

void ArgusManagerScript::FlyIn() {
  if (enterDone) return;
  const eng::PhaseProgress flight = eng::PhaseAt(Now() - enterStartTime, enterDuration, kShowPhaseEnd);
  enterDone = flight.done;
  cachedTransform->SetPosition(eng::Slerp(pathStart, pathEnd, flight.t));
}

// The ring turns while the eyes, and the body, stay upright.
void ArgusManagerScript::TurnRing() {
  if (eyesBroughtIn) return;
  rotationStep = DeltaTime() * rotationSpeed;
  cachedTransform->RotateZ(rotationStep);
  for (const eng::Ref<ArgusEyeScript>& eye : argusEyeScript) eye->transform().RotateZ(-rotationStep);
  if (eng::SpriteRenderer* body = bodyRenderer.Get())
    if (&body->transform() != cachedTransform.Get()) body->transform().RotateZ(-rotationStep);
}

float ArgusManagerScript::RandomAttackDelay() {
  return scene().random().Range(nextAttackTimeMin, nextAttackTimeMax);
}

void ArgusManagerScript::Reflect(eng::FieldReader& f) {
  f.Field("argusEyeScript", argusEyeScript);
  f.Field("bodyRenderer", bodyRenderer);
  f.Duration("nextAttackTimeMin", nextAttackTimeMin);
  f.Duration("nextAttackTimeMax", nextAttackTimeMax);
  f.Field("rotationDistanceOfEyeball", rotationDistanceOfEyeball);
  f.Field("finalDistanceOfEyeball", finalDistanceOfEyeball);
  f.Duration("enterDuration", enterDuration);
  f.Field("rotationSpeed", rotationSpeed);
  f.Duration("bringEyesInDuration", bringEyesInDuration);
  f.Duration("pushEyeballsOutDuration", pushEyeballsOutDuration);
  f.Duration("separateDuration", separateDuration);
  f.Duration("separatePauseDuration", separatePauseDuration);
  f.Field("eyeballSinSpeedMin", eyeballSinSpeedMin);
  f.Field("eyeballSinSpeedMax", eyeballSinSpeedMax);
  // The show moves eyes 0, 1 and 2 by place, and the eye with ID 0 alone
  // sounds the opening volley: anything else is a fault of the data.
  f.CheckWhenLinked(f.path() + ".argusEyeScript", [this] {
    std::array<int, kEyes> seen{};
    for (const eng::Ref<ArgusEyeScript>& eye : argusEyeScript)
      if (eye && eye->ID >= 0 && eye->ID < static_cast<int32_t>(kEyes))
        ++seen[static_cast<size_t>(eye->ID)];
    const bool oneOfEach = std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; });
    if (argusEyeScript.size() == kEyes && oneOfEach) return std::string();
    return std::string("three eyes whose IDs are 0, 1 and 2");
  });
  f.NeedsTagged<GameManager>(tags::kGameManager);
  f.NeedsTagged(tags::kPhoenixEnter);
}

void ArgusManagerScript::Methods(eng::MethodTable& t) {
  t.Add("AllEyesAttack", [this] { AllEyesAttack(); });
}

}  // namespace Orvane
