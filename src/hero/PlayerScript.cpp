/*
 * Update owns the hero's height: the run manager's state selects flap physics or the waiting bob,
 * and a death fall is added on top. Contacts arrive by tag and become a hit, an instant death or a
 * passed obstacle, written to the run manager's fields. Death takes two steps: RunDeathSteps
 * raises gameOver and turns the collider off, then a later Die() starts the fall, which ends by
 * setting DYING_CLEANUP. Wing flaps and hit blinking run beside this as routines and delayed
 * calls, and PlayerReset restores health, pose and collider for another run.
 */
#include "hero/PlayerScript.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Timing.h"

namespace Orvane {

namespace {

using GameState = GameManager::GameState;
using SoundId = SoundManager::SoundId;

constexpr float kCreationGravity = -0.27f;
constexpr double kFlapReturnSeconds = 0.1;
constexpr float kAutoFlapReturnMargin = 0.01f;
constexpr int kRestFrame = 0;
constexpr int kFlapFrame = 1;

}  // namespace

void PlayerScript::Reflect(eng::FieldReader& f) {
  f.Field("playerHitNumBlinks", playerHitNumBlinks);
  f.Duration("playerHitBlinkDuration", playerHitBlinkDuration);
  f.Duration("nextFlapTimeMin", nextFlapTimeMin);
  f.Duration("nextFlapTimeMax", nextFlapTimeMax);
  f.Duration("stopFlapDelay", stopFlapDelay);
  f.Field("preGameFloatSpeed", preGameFloatSpeed);
  f.Field("preGameFloatScalar", preGameFloatScalar);
  f.Field("flapPower", flapPower);
  f.Field("gravity", gravity);
  f.Field("drag", drag);
  f.Field("sas", sas);
  f.Required("deadBottomObject", deadBottomObject);
  f.Field("dieSpeed", dieSpeed);
  f.Field("dieRotateSpeed", dieRotateSpeed);
  f.Field("startPos", startPos);
  f.Field("spriteRenderer", spriteRenderer);
  f.Field("healthMax", healthMax);
  f.Field("healthCurrent", healthCurrent);
  f.Field("allowAutoFlapSound", allowAutoFlapSound);
  // Taken at creation from the hero's own object.
  f.NeedsBeside<SpriteArrayScript>(*this);
  f.NeedsBeside<eng::SpriteRenderer>(*this);
  f.NeedsBeside<eng::PolygonCollider>(*this);
  f.NeedsTagged<GameManager>(tags::kGameManager);
}

// Invoke asks for StopFlap by this string, so it must match the one used in Flap and
// ScheduleAutoFlapReturn.
void PlayerScript::Methods(eng::MethodTable& t) { t.Add("StopFlap", [this] { StopFlap(); }); }

void PlayerScript::OnCreate() {
  cachedTransform = &transform();
  // The placed position becomes home, replacing whatever startPos held; the bob and both resets
  // work from it.
  startPos = cachedTransform->position();
  startRotation = cachedTransform->rotation();
  gameManager = scene().FindWithTag(tags::kGameManager)->GetComponent<GameManager>();
  sas = gameObject().GetComponent<SpriteArrayScript>();
  spriteRenderer = gameObject().GetComponent<eng::SpriteRenderer>();
  polygonCollider = gameObject().GetComponent<eng::PolygonCollider>();
  polygonCollider->SetEnabled(true);
  healthCurrent = healthMax;
  allowAutoFlapSound = false;
  StartAutoFlap();
  gravity = kCreationGravity;
}

void PlayerScript::Update() {
  const eng::Vec3 position = cachedTransform->position();
  float y = position.y;
  // With flapPower 1, gravity -0.27 and drag 0.99, the speeds after a flap are 0.72, 0.45, 0.18
  // and then -0.09, so he rises for three frames. A long fall levels off near -26.7.
  switch (gameManager->gameState) {
    case GameState::PLAYING:
      // Gravity and drag act once per frame; only the position step is timed.
      verticalSpeed = (verticalSpeed + gravity) * drag;
      y += verticalSpeed * DeltaTime();
      break;
    case GameState::WAIT_FOR_FLAP:
      floatAngle = eng::AdvanceFloatAngle(floatAngle, preGameFloatSpeed * DeltaTime());
      floatOffset = std::sin(floatAngle) * preGameFloatScalar;
      // Computed from home, not from the current height, so the bob cannot drift.
      y = startPos.y + floatOffset;
      break;
    default:
      break;
  }
  // Outside the switch, so the fall runs in whatever state the game is in when Die() is called.
  if (isDying) {
    cachedTransform->RotateZ(dieRotateSpeed);
    y -= dieSpeed * DeltaTime();
    if (y < deadBottomObject->transform().position().y) {
      // Clearing the flag makes the state change happen once per fall.
      isDying = false;
      gameManager->gameState = GameState::DYING_CLEANUP;
    }
  }
  cachedTransform->SetPosition({position.x, y, position.z});
}

void PlayerScript::OnContactBegin(eng::Collider& other) { HandleCollision(other); }

void PlayerScript::Flap() {
  SoundManager::PlaySoundFX(SoundId::SOUND_FX_FLAP_1);
  // Set, not added: a tap gives the same lift whether he is rising or falling, and quick taps do
  // not stack.
  verticalSpeed = flapPower;
  sas->SetSpriteIndex(kFlapFrame);
  // Earlier returns stay scheduled: after quick taps the wings come back
  // 0.1 s after the first of them.
  Invoke("StopFlap", kFlapReturnSeconds);
}

void PlayerScript::StartAutoFlap() {
  // A second routine would flap the same wings on its own timer.
  if (autoFlapRoutine.Running()) return;
  autoFlapRoutine = StartRoutine(AutoFlap());
}

void PlayerScript::StopAutoFlap() {
  if (!autoFlapRoutine) return;
  StopRoutine(autoFlapRoutine);
  autoFlapRoutine = {};
}

void PlayerScript::Die() { isDying = true; }

void PlayerScript::PlayerReset() {
  isHitBlinking = false;
  healthCurrent = healthMax;
  verticalSpeed = 0;
  cachedTransform->SetPosition(startPos);
  cachedTransform->SetRotation(startRotation);
  isDying = false;
  polygonCollider->SetEnabled(true);
}

// Moves him only; health, speed and rotation stay as they are, unlike in PlayerReset.
void PlayerScript::PlayerResetStartPosition() { cachedTransform->SetPosition(startPos); }

void PlayerScript::ScorePoint() {
  if (gameManager->gameMode == GameManager::GameMode::ENDLESS) {
    SoundManager::PlaySoundFX(SoundId::SOUND_FX_SCORED);
    gameManager->score += 1;
  }
  // Stage progress counts passed obstacles in every mode.
  gameManager->obstaclesPast += 1;
}

void PlayerScript::HandleCollision(const std::string& tag) {
  if (tags::IsHazard(tag))
    PlayerHit(false);
  else if (tag == tags::kOutOfBounds)
    PlayerHit(true);
  else if (tag == tags::kScored)
    ScorePoint();
}

void PlayerScript::HandleCollision(eng::Collider& other) {
  // The tag is copied before handling, so the test below does not depend on what the handler does
  // to the other object.
  const std::string tag = other.gameObject().tag();
  HandleCollision(tag);
  // One scoring zone counts once, however often the hero crosses it.
  if (tag == tags::kScored) other.SetEnabled(false);
}

// From three health, separate hazard hits leave 2, then 1, then run the death steps. An instant
// kill skips both the blink and the health check.
void PlayerScript::PlayerHit(bool instantKill) {
  if (instantKill) {
    healthCurrent = 0;
    RunDeathSteps();
    return;
  }
  // Blinking shields him from hazards, and the health test keeps another hazard hit from running
  // the death steps again.
  if (isHitBlinking || healthCurrent <= 0) {
    gameManager->UpdateHealthIcons();
    return;
  }
  healthCurrent -= 1;
  if (healthCurrent > 0) {
    // Set before the routine starts, so a second contact in the same frame already finds him
    // shielded; HitBlink clears it.
    isHitBlinking = true;
    SoundManager::PlaySoundFX(SoundId::SOUND_FX_ORVANE_HIT);
    StartRoutine(HitBlink());
    gameManager->UpdateHealthIcons();
    return;
  }
  healthCurrent = 0;
  RunDeathSteps();
}

void PlayerScript::RunDeathSteps() {
  // The fall itself waits for the run manager's Die().
  polygonCollider->SetEnabled(false);
  // This also halts the pillars, which check it each frame.
  gameManager->gameOver = true;
  SoundManager::PlaySoundFX(SoundId::SOUND_FX_DIE);
  gameManager->UpdateHealthIcons();
}

void PlayerScript::StopFlap() { sas->SetSpriteIndex(kRestFrame); }

bool PlayerScript::AutoFlapMaySound() const {
  if (!allowAutoFlapSound) return false;
  const GameState state = gameManager->gameState;
  return state == GameState::ORVANE_LEAVES_TOWER_RUN ||
         state == GameState::ORVANE_LEAVES_TOWER_CLEANUP ||
         state == GameState::WAIT_FOR_FLAP_INIT || state == GameState::WAIT_FOR_FLAP;
}

// With a minimum of 0.15 s, a stopFlapDelay of 0.1 is used as it is, while 0.2 becomes 0.14.
void PlayerScript::ScheduleAutoFlapReturn() {
  // The wings must be back at rest before the earliest next flap.
  const float delay =
      stopFlapDelay > nextFlapTimeMin ? nextFlapTimeMin - kAutoFlapReturnMargin : stopFlapDelay;
  Invoke("StopFlap", delay);
}

// Loops until StopAutoFlap ends it, drawing a new random wait after each flap.
eng::Routine PlayerScript::AutoFlap() {
  eng::Random& random = scene().random();
  double nextFlapTime = Now() + random.Range(nextFlapTimeMin, nextFlapTimeMax);
  for (;;) {
    co_await eng::NextFrame{};
    if (Now() <= nextFlapTime) continue;
    // Only the wings move: an automatic flap never lifts the hero.
    sas->SetSpriteIndex(kFlapFrame);
    nextFlapTime = Now() + random.Range(nextFlapTimeMin, nextFlapTimeMax);
    if (AutoFlapMaySound()) SoundManager::PlaySoundFX(SoundId::SOUND_FX_FLAP_1);
    ScheduleAutoFlapReturn();
  }
}

eng::Routine PlayerScript::HitBlink() {
  // With no blinks the hero would stay hidden: blink at least once.
  int numBlinks = 2 * std::max(1, playerHitNumBlinks) - 1;
  double lastBlinkTime = Now();
  spriteRenderer->SetEnabled(false);
  for (;;) {
    if (numBlinks <= 0) {
      isHitBlinking = false;
      co_return;
    }
    if (eng::ElapsedReaches(Now() - lastBlinkTime, playerHitBlinkDuration)) {
      spriteRenderer->SetEnabled(!spriteRenderer->enabled());
      lastBlinkTime = Now();
      numBlinks -= 1;
    }
    co_await eng::NextFrame{};
  }
}

}  // namespace Orvane
