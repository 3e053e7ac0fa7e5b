/*
 * Bobs one head about its starting height and fires its shots one at a time. Update does the
 * bobbing and, once AllowAttack has been called and a shot is due, starts the FireAttack routine.
 * The attacking flag ties the two together: Update sets it and stops the bob, and the routine
 * clears it once the fireball is out.
 */
#include "enemies/dragon/DragonScript.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "hero/PlayerScript.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Timing.h"

namespace Orvane {

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr int kJawShut = 0;
constexpr int kJawOpen = 1;
constexpr double kJawOpenSeconds = 0.2;
// The first attack once the body has arrived.
constexpr float kFirstAttackMin = 0.25f;
constexpr float kFirstAttackMax = 1.0f;

}  // namespace

void DragonScript::OnCreate() {
  gameManager = scene().FindWithTag(tags::kGameManager)->GetComponent<GameManager>();
  spriteArrayScript = gameObject().GetComponent<SpriteArrayScript>();
  cachedTransform = &transform();
  // Update computes the height afresh from this one instead of adding to the current one, so the
  // bob cannot drift.
  basePosition = cachedTransform->position();
  attacksDone = 0;
  attackAllowed = false;
  attacking = false;
  eng::Random& random = scene().random();
  floatAngle = random.Range(0.0f, kTwoPi);
  // Replaced when the body lets the head attack.
  nextAttackTime = Now() + random.Range(nextAttackMin, nextAttackMax);
}

void DragonScript::AllowAttack() {
  attackAllowed = true;
  // Counted from the arrival, because a time drawn at creation may already have passed during the
  // flight in.
  nextAttackTime = Now() + scene().random().Range(kFirstAttackMin, kFirstAttackMax);
}

void DragonScript::Update() {
  eng::Vec3 p = cachedTransform->position();
  if (!attacking) {
    // The angle stands still during an attack, so the bob resumes at the height where it stopped.
    floatAngle = eng::AdvanceFloatAngle(floatAngle, floatSpeed * DeltaTime());
    p.y = basePosition.y + std::sin(floatAngle) * floatScalar;
  }
  // The pause is counted from the start of the last attack, not its end.
  if (attackAllowed && Now() > nextAttackTime && attacksDone != fireballsToSpawn &&
      !gameManager->gameOver) {
    gameManager->obstaclesSpawned += 1;
    attacking = true;
    // Counts attacks begun, so the last one is included before its fireball exists.
    attacksDone += 1;
    attackRoutine = StartRoutine(FireAttack());
    nextAttackTime = Now() + scene().random().Range(nextAttackMin, nextAttackMax);
  }
  cachedTransform->SetPosition(p);
}

eng::Routine DragonScript::FireAttack() {
  spriteArrayScript->SetSpriteIndex(kJawOpen);
  co_await eng::WaitSeconds{kJawOpenSeconds};
  SoundManager::PlaySoundFX(SoundManager::SoundId::SOUND_FX_LIGHTNING);
  // The mouth's position is read after the wait, and the fireball takes its aim only now, 0.2
  // seconds into the attack.
  scene().Instantiate(*fireballPrefab, transformFirePos->position(), 0);
  spriteArrayScript->SetSpriteIndex(kJawShut);
  attacking = false;
  co_await eng::NextFrame{};
}

void DragonScript::Reflect(eng::FieldReader& f) {
  f.Duration("nextAttackMin", nextAttackMin);
  f.Duration("nextAttackMax", nextAttackMax);
  f.Field("floatSpeed", floatSpeed);
  f.Field("floatScalar", floatScalar);
  f.Required("fireballPrefab", fireballPrefab);
  f.Required("transformFirePos", transformFirePos);
  f.Field("fireballsToSpawn", fireballsToSpawn);
  f.NeedsBeside<SpriteArrayScript>(*this);
  f.NeedsTagged<GameManager>(tags::kGameManager);
}

}  // namespace Orvane
