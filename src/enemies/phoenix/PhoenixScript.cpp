/*
 * Takes a boss through a flight in, a hovering fight and a flight out, as a state machine stepped
 * once per frame. In the fight, Hover moves it and starts an attack routine when one is due. That
 * routine takes over the sprite from the flap routine and holds the body still, then hands both
 * back when it ends. At most one attack in a fight is a rapid burst, chosen in Start; the others
 * are single shots. No method here takes the step from FIGHTING to EXIT_INIT.
 */
#include "enemies/phoenix/PhoenixScript.h"

#include <array>
#include <cmath>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "core/TimedEffects.h"
#include "enemies/BossFlight.h"
#include "hero/PlayerScript.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Timing.h"

namespace Orvane {

namespace {

using Sound = SoundManager::SoundId;

constexpr int kWindUpFrame = 4;
constexpr int kThrowFrame = 3;
constexpr std::array kFlapFrames{0, 1, 2, 3, 2};
constexpr double kSingleShotPoseSeconds = 0.2;
constexpr double kFlashSeconds = 0.5;
constexpr double kRapidFirePoseSeconds = 0.1;
const eng::Color kFlashColor{1, 0.8f, 0, 1};
// The first attack comes this long after the phoenix appears, and never
// before it has arrived.
constexpr float kFirstAttackMin = 1;
constexpr float kFirstAttackMax = 2;

}  // namespace

void PhoenixScript::OnCreate() {
  gameManager = scene().FindWithTag(tags::kGameManager)->GetComponent<GameManager>();
  enterPointTransform = &scene().FindWithTag(tags::kPhoenixEnter)->transform();
  exitPointTransform = &scene().FindWithTag(tags::kPhoenixExit)->transform();
  spriteArrayScript = gameObject().GetComponent<SpriteArrayScript>();
  spriteRenderer = gameObject().GetComponent<eng::SpriteRenderer>();
  phaseStartTime = Now();
  cachedTransform = &transform();
  pathStart = cachedTransform->position();
  pathEnd = enterPointTransform->position();
  phoenixState = PhoenixState::ENTER_INIT;
  attacking = false;
  attacksDone = 0;
  rapidFireDone = false;
  // Stands for no burst: attacksDone is at least 1 when an attack compares itself with this, so -1
  // never matches.
  rapidFireAttackNumber = -1;
}

// The run manager writes the stage's count just after making the phoenix,
// so the fight is planned here, on the phoenix's first frame.
void PhoenixScript::Start() {
  // With 8 attacks and a burst of 3, the burst is drawn from attacks 2 to 4. With 5 attacks it is
  // attack 2, and with 4 there is none, as 3 + 1 is not below 4.
  fireballsToSpawn = gameManager->phoenixFireballsToSpawn;
  // The burst is never the first attack; the upper end is excluded, and a
  // range of nothing gives 2. A burst of no shots would be an attack nothing
  // comes of, which the hero could never pass: then there is none.
  if (rapidFireShotsToSpawn >= 1 && rapidFireShotsToSpawn + 1 < fireballsToSpawn)
    rapidFireAttackNumber = scene().random().Range(2, fireballsToSpawn - rapidFireShotsToSpawn);
  flapRoutine = StartRoutine(FlapAnimation());
  // If the flight in outlasts this pause, the first attack starts on the first frame of the fight,
  // since only Hover looks at the time.
  nextAttackTime = Now() + scene().random().Range(kFirstAttackMin, kFirstAttackMax);
}

void PhoenixScript::Update() {
  const eng::Vec3 p = cachedTransform->position();
  // States that do not move the phoenix leave this as it is, so the write at the end keeps it in
  // place.
  eng::Vec3 next = p;
  bool arrived = false;
  switch (phoenixState) {
    case PhoenixState::ENTER_INIT:
      // The clock restarts on the first update, so time spent between creation and that frame does
      // not shorten the flight.
      phaseStartTime = Now();
      pathEnd = enterPointTransform->position();
      phoenixState = PhoenixState::ENTER_RUN;
      break;
    case PhoenixState::ENTER_RUN:
      next = Fly(arrived);
      if (arrived) phoenixState = PhoenixState::FIGHTING;
      break;
    case PhoenixState::FIGHTING:
      // It holds still while it attacks.
      if (!attacking) next = Hover(p);
      break;
    case PhoenixState::EXIT_INIT:
      phaseStartTime = Now();
      // Hover centres its bob on pathStart, so it may be moved only once the fight is over.
      pathStart = p;
      pathEnd = exitPointTransform->position();
      phoenixState = PhoenixState::EXIT_RUN;
      break;
    case PhoenixState::EXIT_RUN:
      next = Fly(arrived);
      if (arrived) scene().Remove(&gameObject());
      break;
    case PhoenixState::ENTER_CLEANUP:
    case PhoenixState::EXIT_CLEANUP:
    case PhoenixState::MAX_NUM_PHOENIX_STATES:
      break;
  }
  cachedTransform->SetPosition(next);
}

eng::Vec3 PhoenixScript::Fly(bool& arrived) const {
  // enterDuration times the flight out as well as the flight in.
  return BossFlightPosition(pathStart, pathEnd, Now() - phaseStartTime, enterDuration, arrived);
}

// The bob is centred on the height the phoenix was made at.
eng::Vec3 PhoenixScript::Hover(eng::Vec3 p) {
  // The angle advances only here, and Update skips Hover during an attack, so the bob picks up
  // where it left off.
  floatAngle = eng::AdvanceFloatAngle(floatAngle, floatSpeed * DeltaTime());
  const eng::Vec3 next{p.x, pathStart.y + std::sin(floatAngle) * floatScalar, p.z};
  if (Now() > nextAttackTime && attacksDone != fireballsToSpawn && !gameManager->gameOver) {
    gameManager->obstaclesSpawned += 1;
    // Raised before the routine starts, because FireballAttack compares this count with
    // rapidFireAttackNumber to choose the kind of attack.
    attacksDone += 1;
    attacking = true;
    // A flap still running would overwrite the attack's wind-up and throw frames.
    StopRoutine(flapRoutine);
    attackRoutine = StartRoutine(FireballAttack());
  }
  return next;
}

// Frames 1, 2, 3, 2, 0 over and over; the flap sounds as the wings come
// back to rest.
eng::Routine PhoenixScript::FlapAnimation() {
  eng::Random& random = scene().random();
  double nextFlapTime = Now() + random.Range(nextFlapTimeMin, nextFlapTimeMax);
  size_t curFrame = 0;
  while (true) {
    if (Now() > nextFlapTime) {
      // The step comes before the draw, so a restarted flap begins with frame 1 and reaches frame
      // 0, with its sound, on the fifth step.
      curFrame = (curFrame + 1) % kFlapFrames.size();
      spriteArrayScript->SetSpriteIndex(kFlapFrames[curFrame]);
      if (kFlapFrames[curFrame] == 0) SoundManager::PlaySoundFX(Sound::SOUND_FX_PHOENIX_FLAP);
      nextFlapTime = Now() + random.Range(nextFlapTimeMin, nextFlapTimeMax);
    }
    co_await eng::NextFrame{};
  }
}

// attacksDone already counts the attack under way.
eng::Routine PhoenixScript::FireballAttack() {
  // With rapidFireAttackNumber at 3, attacks 1 and 2 take this branch, attack 3 is the burst, and
  // later ones come back here.
  if (attacksDone != rapidFireAttackNumber || rapidFireDone) {
    spriteArrayScript->SetSpriteIndex(kWindUpFrame);
    co_await eng::WaitSeconds{kSingleShotPoseSeconds};
    spriteArrayScript->SetSpriteIndex(kThrowFrame);
    co_await eng::WaitSeconds{kSingleShotPoseSeconds};
    Shoot(true);
  } else {
    SoundManager::PlaySoundFX(Sound::SOUND_FX_PHOENIX_SPECIAL_BIRD_SOUND);
    spriteArrayScript->SetSpriteIndex(kWindUpFrame);
    // Saved before the transition begins to change the colour, so that the phoenix's own colour
    // can be put back after the flash.
    const eng::Color startColor = spriteRenderer->color;
    StartRoutine(SpriteRendererColorTransition(spriteRenderer, kFlashColor, 0, {}));
    co_await eng::WaitSeconds{kFlashSeconds};
    spriteRenderer->color = startColor;
    for (int32_t i = 0; i < rapidFireShotsToSpawn; ++i) {
      spriteArrayScript->SetSpriteIndex(kThrowFrame);
      co_await eng::WaitSeconds{kRapidFirePoseSeconds};
      // Only the last shot is scored, since Hover counted the whole burst as one obstacle: three
      // shots pass false, false, true. At 0.2 seconds a shot, those three take about 0.6 seconds
      // after the flash.
      Shoot(i == rapidFireShotsToSpawn - 1);
      spriteArrayScript->SetSpriteIndex(kWindUpFrame);
      co_await eng::WaitSeconds{kRapidFirePoseSeconds};
    }
    rapidFireDone = true;
  }
  // There is no wait between here and the new attack time, so Hover cannot see attacking cleared
  // while the old, already passed time still stands. Unlike a dragon head's, this pause runs from
  // the end of the attack.
  flapRoutine = StartRoutine(FlapAnimation());
  attacking = false;
  nextAttackTime = Now() + scene().random().Range(nextAttackMin, nextAttackMax);
  co_await eng::NextFrame{};
}

void PhoenixScript::Shoot(bool scored) {
  SoundManager::PlaySoundFX(Sound::SOUND_FX_LIGHTNING);
  eng::GameObject* fireball = scene().Instantiate(*fireballPrefab, transformFirePos->position(), 0);
  // Unscored shots go on to have their kScored children switched off, so a burst leaves them
  // active on its last fireball alone.
  if (scored) return;
  for (eng::GameObject* part : fireball->children())
    if (part->tag() == tags::kScored) part->SetActive(false);
}

void PhoenixScript::Reflect(eng::FieldReader& f) {
  f.Duration("nextAttackMin", nextAttackMin);
  f.Duration("nextAttackMax", nextAttackMax);
  f.Duration("nextFlapTimeMin", nextFlapTimeMin);
  f.Duration("nextFlapTimeMax", nextFlapTimeMax);
  f.Field("floatSpeed", floatSpeed);
  f.Field("floatScalar", floatScalar);
  f.Duration("enterDuration", enterDuration);
  f.Required("fireballPrefab", fireballPrefab);
  f.Required("transformFirePos", transformFirePos);
  // Start overwrites this with the game manager's count, whatever was set before.
  f.Field("fireballsToSpawn", fireballsToSpawn);
  f.Field("rapidFireShotsToSpawn", rapidFireShotsToSpawn);
  f.Field("phoenixState", phoenixState);
  f.NeedsBeside<SpriteArrayScript>(*this);
  f.NeedsBeside<eng::SpriteRenderer>(*this);
  f.NeedsTagged<GameManager>(tags::kGameManager);
  f.NeedsTagged(tags::kPhoenixEnter);
  f.NeedsTagged(tags::kPhoenixExit);
}

}  // namespace Orvane
