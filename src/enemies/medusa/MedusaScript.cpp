#include "enemies/medusa/MedusaScript.h"

#include <array>
#include <cmath>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "hero/PlayerScript.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Timing.h"

namespace Orvane {

namespace {

using Sound = SoundManager::SoundId;

constexpr double kGazeWindUp = 0.2;
// Two and a half turns over the spin.
constexpr float kSpinDegrees = 900;
constexpr int kHeadAtRest = 0;
constexpr int kHeadGazing = 1;

eng::Vec3 TurnedAboutZ(eng::Vec3 v, float degrees) {
  const float r = eng::DegToRad(degrees);
  const float cs = std::cos(r), sn = std::sin(r);
  return {v.x * cs - v.y * sn, v.x * sn + v.y * cs, v.z};
}

}  // namespace

// Before her first frame, once the run manager has written her count.
void MedusaScript::Start() {
  gameManager = scene().FindWithTag(tags::kGameManager)->GetComponent<GameManager>();
  enterPointTransform = &scene().FindWithTag(tags::kPhoenixEnter)->transform();
  spriteArrayScript = gameObject().GetComponent<SpriteArrayScript>();
  phaseStartTime = Now();
  cachedTransform = &transform();
  pathStart = cachedTransform->position();
  pathEnd = enterPointTransform->position();
  state = MedusaState::ENTER_INIT;
  attacking = false;
  attacksDone = 0;
  fireballsToSpawn = gameManager->medusaFireballsToSpawn;
  laserRestScale = transformLaser->localScale();
  floatAngle = 0;
  StartRoutine(FlapAnimation());
  nextAttackTime = Now() + NextAttackPause();
}

void MedusaScript::Update() {
  const eng::Vec3 p = cachedTransform->position();
  eng::Vec3 next = p;
  switch (state) {
    case MedusaState::ENTER_INIT:
      phaseStartTime = Now();
      pathEnd.y = HeroHeight();
      state = MedusaState::ENTER_RUN;
      break;
    case MedusaState::ENTER_RUN:
      next = EnterRun();
      break;
    case MedusaState::FIGHTING:
      next = Fight(p);
      break;
    case MedusaState::EXIT_INIT:
      ExitInit(p);
      break;
    case MedusaState::EXIT_RUN:
      next = ExitRun();
      break;
    case MedusaState::EXIT_CLEANUP:
      AimCharge(p);
      break;
    case MedusaState::FINAL_ATTACK_INIT:
      SoundManager::PlaySoundFX(Sound::SOUND_FX_MEDUSA_FINAL_SPIN_ATTACK);
      state = MedusaState::FINAL_ATTACK_RUN;
      break;
    case MedusaState::FINAL_ATTACK_RUN:
      next = Charge(p);
      break;
    case MedusaState::ENTER_CLEANUP:
    case MedusaState::FINAL_ATTACK_CLEANUP:
    case MedusaState::MAX_NUM_PHOENIX_STATES:
      break;
  }
  if (spinPose && spinPose->activeSelf()) spinPose->transform().RotateZ(spinPoseTurnSpeed * DeltaTime());
  cachedTransform->SetPosition(next);
}

// She arrives at the bosses' spot level with the hero, wherever he flies.
eng::Vec3 MedusaScript::EnterRun() {
  pathEnd.y = HeroHeight();
  const eng::PhaseProgress entry = eng::PhaseAt(Now() - phaseStartTime, enterDuration);
  if (entry.done) state = MedusaState::FIGHTING;
  return eng::Slerp(pathStart, pathEnd, entry.t);
}

eng::Vec3 MedusaScript::Fight(eng::Vec3 p) {
  const bool over = gameManager->gameOver;
  // She holds her height while she gazes, so the beam stays on its line.
  if (!attacking && !over) {
    const float d = HeroHeight() - p.y;
    p.y += std::abs(d) <= trackSpeed ? d : std::copysign(trackSpeed, d);
  }
  if (!attacking && !over && Now() > nextAttackTime) {
    if (attacksDone < fireballsToSpawn - 1) {
      attacksDone += 1;
      gameManager->obstaclesSpawned += 1;
      attacking = true;
      attackRoutine = StartRoutine(LaserAttack());
    } else {
      state = MedusaState::EXIT_INIT;
    }
  }
  if (over) {
    floatAngle = eng::AdvanceFloatAngle(floatAngle, floatSpeed * DeltaTime());
    p.y += std::sin(floatAngle) * floatScalar;
  }
  return p;
}

void MedusaScript::ExitInit(eng::Vec3 p) {
  phaseStartTime = Now();
  pathStart = p;
  spinDirection = {1, 0, 0};
  SoundManager::PlaySoundFX(Sound::SOUND_FX_MEDUSA_FINAL_SPIN);
  // From here on she is the whirling coil: it is drawn and it hurts in place
  // of her body and head.
  if (spinPose) {
    if (auto* body = gameObject().GetComponent<eng::SpriteRenderer>()) body->SetEnabled(false);
    if (auto* bodyShape = gameObject().GetComponent<eng::Collider>()) bodyShape->SetEnabled(false);
    if (spriteArrayScriptHead) spriteArrayScriptHead->gameObject().SetActive(false);
    spinPose->SetActive(true);
  }
  state = MedusaState::EXIT_RUN;
}

// An outward spiral about where the spin began, anticlockwise on screen,
// ending one unit to the left of it.
eng::Vec3 MedusaScript::ExitRun() {
  const eng::PhaseProgress spin = eng::PhaseAt(Now() - phaseStartTime, enterDuration);
  if (spin.done) state = MedusaState::EXIT_CLEANUP;
  spinOffset = TurnedAboutZ(spinDirection, kSpinDegrees * spin.t) * spin.t;
  return pathStart + spinOffset;
}

void MedusaScript::AimCharge(eng::Vec3 p) {
  pathStart = p;
  const eng::Vec3 toward = gameManager->orvane->transform().position() - p;
  const float distance = toward.Length();
  // On top of the hero there is no line to charge along: she charges straight
  // left, so that she still leaves the sky and her stage still ends.
  chargeVelocity = distance > 0 ? toward * (finalAttackSpeed / distance)
                                : eng::Vec3{-finalAttackSpeed, 0, 0};
  gameManager->obstaclesSpawned += 1;
  state = MedusaState::FINAL_ATTACK_INIT;
}

eng::Vec3 MedusaScript::Charge(eng::Vec3 p) {
  const eng::Vec3 next = p + chargeVelocity * DeltaTime();
  if (next.x < gameManager->leftmostSkyTransform->position().x) scene().Remove(&gameObject());
  return next;
}

float MedusaScript::HeroHeight() const { return gameManager->orvane->transform().position().y; }

float MedusaScript::NextAttackPause() { return scene().random().Range(nextAttackMin, nextAttackMax); }

eng::Routine MedusaScript::FlapAnimation() {
  double nextFlapTime = Now() + scene().random().Range(nextFlapTimeMin, nextFlapTimeMax);
  constexpr std::array flapFrames{0, 1};
  size_t curFrame = 0;
  while (true) {
    if (Now() > nextFlapTime) {
      curFrame = (curFrame + 1) % flapFrames.size();
      spriteArrayScript->SetSpriteIndex(flapFrames[curFrame]);
      nextFlapTime = Now() + scene().random().Range(nextFlapTimeMin, nextFlapTimeMax);
    }
    co_await eng::NextFrame{};
  }
}

// One gaze: the snakes rear, the beam grows and dies, and the hero has
// outlived one more obstacle unless the run is already over.
eng::Routine MedusaScript::LaserAttack() {
  spriteArrayScriptHead->SetSpriteIndex(kHeadGazing);
  SoundManager::PlaySoundFX(Sound::SOUND_FX_MEDUSA_ATTACK);
  co_await eng::WaitSeconds{kGazeWindUp};
  StartRoutine(LaserBeam());
  co_await eng::WaitSeconds{fullLaserTime};
  attacking = false;
  spriteArrayScriptHead->SetSpriteIndex(kHeadAtRest);
  if (!gameManager->gameOver) gameManager->orvane->ScorePoint();
  // After the last gaze the final attack follows on the next frame.
  const bool moreToCome = attacksDone < fireballsToSpawn - 1;
  nextAttackTime = moreToCome ? Now() + NextAttackPause() : Now();
  co_await eng::NextFrame{};
}

// The beam reaches its first end scale after half of fullLaserTime, its
// second after the whole, and collapses to nothing on the frame after.
eng::Routine MedusaScript::LaserBeam() {
  bool done = false;
  int step = 0;
  double laserStartTime = Now();
  transformLaser->SetLocalScale(laserRestScale);
  while (true) {
    if (done) {
      transformLaser->SetLocalScale({0, 0, 0});
      co_return;
    }
    const eng::PhaseProgress half = eng::PhaseAt(Now() - laserStartTime, fullLaserTime * 0.5f);
    if (step == 0) {
      if (half.done) {
        laserStartTime = Now();
        step = 1;
      }
      transformLaser->SetLocalScale(eng::Slerp(laserRestScale, laserEndScale_1, half.t));
    } else {
      done = half.done;
      transformLaser->SetLocalScale(eng::Slerp(laserEndScale_1, laserEndScale_2, half.t));
    }
    co_await eng::NextFrame{};
  }
}

void MedusaScript::Reflect(eng::FieldReader& f) {
  f.Duration("nextAttackMin", nextAttackMin);
  f.Duration("nextAttackMax", nextAttackMax);
  f.Duration("nextFlapTimeMin", nextFlapTimeMin);
  f.Duration("nextFlapTimeMax", nextFlapTimeMax);
  f.Duration("enterDuration", enterDuration);
  f.Field("finalAttackSpeed", finalAttackSpeed);
  f.Field("trackSpeed", trackSpeed);
  f.Field("floatSpeed", floatSpeed);
  f.Field("floatScalar", floatScalar);
  f.Required("spriteArrayScriptHead", spriteArrayScriptHead);
  f.Duration("fullLaserTime", fullLaserTime);
  f.Required("transformLaser", transformLaser);
  f.Field("laserEndScale_1", laserEndScale_1);
  f.Field("laserEndScale_2", laserEndScale_2);
  f.Field("fireballsToSpawn", fireballsToSpawn);
  f.Field("state", state);
  f.Field("spinPose", spinPose);
  f.Field("spinPoseTurnSpeed", spinPoseTurnSpeed);
  f.NeedsBeside<SpriteArrayScript>(*this);
  f.NeedsTagged<GameManager>(tags::kGameManager);
  f.NeedsTagged(tags::kPhoenixEnter);
}

}  // namespace Orvane
