#include "enemies/chimera/ChimeraScript.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "enemies/BossFlight.h"
#include "hero/PlayerScript.h"
#include "engine/Scene.h"
#include "engine/Timing.h"

namespace Orvane {

namespace {

using Sound = SoundManager::SoundId;

// Percent chance that an ordinary attack after the first fades out slowly.
constexpr int kSlowFadePercent = 20;
// After the chimera has vanished it strikes where the hero was this long ago.
constexpr double kStrikeDelay = 0.18;
// An ordinary swipe's fade, and how long the chimera stays hidden after it
// struck before it shows itself again.
constexpr float kStrikeFade = 0.5f;
constexpr double kRecoverSeconds = 1.0;
// A swipe shows at full strength this long before it starts to fade.
constexpr double kSwipeHold = 0.15;
// Between two swipes of the special attack, after the first is over.
constexpr double kSpecialSwipeGap = 0.05;
constexpr int32_t kNoSpecialAttack = -1;

// The fades end once their share reaches 1 in double; a fade of no length is
// over at once.
constexpr eng::PhaseEnd kFadeEnd = eng::PhaseEnd::AtEndInDouble;

eng::GameObject* FindTagged(eng::GameObject& root, std::string_view tag) {
  if (root.tag() == tag) return &root;
  for (eng::GameObject* child : root.children())
    if (eng::GameObject* found = FindTagged(*child, tag)) return found;
  return nullptr;
}

}  // namespace

int32_t PlaceSpecialAttack(int32_t attacksToTake, eng::Random& random) {
  const int32_t latest = attacksToTake - ChimeraScript::numSpecialSwipes;
  if (latest >= 2) return random.Range(1, latest);
  return latest >= 0 ? latest : kNoSpecialAttack;
}

void ChimeraScript::Start() {
  gameManager = scene().FindWithTag(tags::kGameManager)->GetComponent<GameManager>();
  enterPointTransform = &scene().FindWithTag(tags::kPhoenixEnter)->transform();
  exitPointTransform = &scene().FindWithTag(tags::kPhoenixExit)->transform();

  // Its own swipe, not the first one in the scene: one still flying out when
  // the next chimera comes keeps its own.
  eng::GameObject* swipe = FindTagged(gameObject(), tags::kChimeraSwipe);
  swipeObject = swipe;
  swipeCollider = swipe->GetComponent<eng::BoxCollider>();
  std::vector<eng::BoxCollider*> boxes;
  swipe->GetComponentsInChildren(boxes);
  const auto scored = std::find_if(boxes.begin(), boxes.end(), [](const eng::BoxCollider* box) {
    return box->gameObject().tag() == tags::kScored;
  });
  if (scored != boxes.end()) scoredCollider = *scored;
  swipeRenderer = swipe->GetComponent<eng::SpriteRenderer>();

  bodyStartColor = spriteRendererBody->color;
  phaseStartTime = Now();
  cachedTransform = &transform();
  pathStart = cachedTransform->position();
  pathEnd = enterPointTransform->position();
  phoenixState = ChimeraState::ENTER_INIT;
  attacking = false;
  attacksDone = 0;
  attacksToTake = gameManager->chimeraNumAttacks;
  specialAttackNumber = PlaceSpecialAttack(attacksToTake, scene().random());
  firstAttackPending = true;
  flapRoutine = StartRoutine(FlapAnimation());
  tailRoutine = StartRoutine(TailAnimation());
  nextAttackTime = Now() + scene().random().Range(1.0f, 2.0f);
}

void ChimeraScript::Update() {
  const eng::Vec3 p = cachedTransform->position();
  eng::Vec3 next = p;
  bool attackNow = false;
  switch (phoenixState) {
    case ChimeraState::ENTER_INIT:
      phaseStartTime = Now();
      pathEnd = enterPointTransform->position();
      phoenixState = ChimeraState::ENTER_RUN;
      break;
    case ChimeraState::ENTER_RUN:
      next = Fly(false);
      break;
    case ChimeraState::FIGHTING:
      // While it attacks the attack moves it, if anything does.
      if (attacking) break;
      next = Hover(p);
      attackNow = Now() > nextAttackTime && !gameManager->gameOver;
      break;
    case ChimeraState::EXIT_INIT:
      phaseStartTime = Now();
      pathStart = p;
      pathEnd = exitPointTransform->position();
      phoenixState = ChimeraState::EXIT_RUN;
      break;
    case ChimeraState::EXIT_RUN:
      next = Fly(true);
      break;
    case ChimeraState::ENTER_CLEANUP:
    case ChimeraState::EXIT_CLEANUP:
    case ChimeraState::MAX_NUM_PHOENIX_STATES:
      break;
  }
  cachedTransform->SetPosition(next);
  // The attack's first step runs at once and may move the chimera, so it
  // starts from where this frame has put it.
  if (attackNow) BeginAttack();
}

eng::Vec3 ChimeraScript::Fly(bool leaving) {
  bool arrived = false;
  const eng::Vec3 next =
      BossFlightPosition(pathStart, pathEnd, Now() - phaseStartTime, enterDuration, arrived);
  if (arrived && leaving) scene().Remove(&gameObject());
  if (arrived && !leaving) phoenixState = ChimeraState::FIGHTING;
  return next;
}

// The bob is centred on the height the chimera was made at.
eng::Vec3 ChimeraScript::Hover(eng::Vec3 p) {
  floatAngle = eng::AdvanceFloatAngle(floatAngle, floatSpeed * DeltaTime());
  return {p.x, pathStart.y + std::sin(floatAngle) * floatScalar, p.z};
}

void ChimeraScript::BeginAttack() {
  attacking = true;
  StopRoutine(flapRoutine);
  StopRoutine(tailRoutine);
  StartRoutine(attacksDone == specialAttackNumber ? SpecialAttack() : SwipeAttack());
}

void ChimeraScript::EndAttack() {
  PaintBody(bodyStartColor);
  ResumeRoutine(flapRoutine);
  ResumeRoutine(tailRoutine);
  attacking = false;
  nextAttackTime = Now() + scene().random().Range(nextAttackMin, nextAttackMax);
}

bool ChimeraScript::FadeBodyOut(eng::Color base, double startTime, float duration) {
  const eng::PhaseProgress fade = eng::PhaseAt(Now() - startTime, duration, kFadeEnd);
  base.a = bodyStartColor.a * (1 - fade.t);
  PaintBody(base);
  return fade.done;
}

void ChimeraScript::PaintBody(eng::Color color) {
  spriteRendererBody->color = color;
  spriteRendererWings->color = color;
  spriteRendererTail->color = color;
}

eng::Vec3 ChimeraScript::HeroPosition() const {
  return gameManager->orvane->transform().position();
}

eng::Routine ChimeraScript::FlapAnimation() {
  return FrameCycle(spriteArrayWing, nextFlapTimeMin, nextFlapTimeMax);
}

eng::Routine ChimeraScript::TailAnimation() {
  return FrameCycle(spriteArrayTail, nextTailMin, nextTailMax);
}

// Swaps between frames 0 and 1 at random intervals, without end; an attack
// pauses it where it is.
eng::Routine ChimeraScript::FrameCycle(eng::Ref<SpriteArrayScript> frames, float delayMin,
                                       float delayMax) {
  double nextTime = Now() + scene().random().Range(delayMin, delayMax);
  int curFrame = 0;
  while (true) {
    if (Now() > nextTime) {
      curFrame = (curFrame + 1) % 2;
      if (SpriteArrayScript* animator = frames.Get()) animator->SetSpriteIndex(curFrame);
      nextTime = Now() + scene().random().Range(delayMin, delayMax);
    }
    co_await eng::NextFrame{};
  }
}

// Vanishes, then strikes where the hero was the moment it was gone.
eng::Routine ChimeraScript::SwipeAttack() {
  const double curTime = Now();
  const eng::Color newColor{1, 1, 1, 1};
  float fadeTimeLocal = fadeTimeFast;
  Sound sound = Sound::SOUND_FX_CHIMERA_FADE_OUT_FAST;
  if (firstAttackPending || scene().random().Range(0, 100) < kSlowFadePercent) {
    fadeTimeLocal = fadeTimeSlow;
    firstAttackPending = false;
    sound = Sound::SOUND_FX_CHIMERA_FADE_OUT_SLOW;
  }
  SoundManager::PlaySoundFX(sound);
  bool gone = false;
  do {
    gone = FadeBodyOut(newColor, curTime, fadeTimeLocal);
    co_await eng::NextFrame{};
  } while (!gone);
  PaintBody({1, 1, 1, 0});
  const eng::Vec3 attackPos = HeroPosition();
  co_await eng::WaitSeconds{kStrikeDelay};
  StartRoutine(Swipe(attackPos, kStrikeFade));
  co_await eng::WaitSeconds{kRecoverSeconds};
  EndAttack();
}

// Backs away, throws its swipes alternately above the hero and at him, then
// fades out and comes back where it began.
eng::Routine ChimeraScript::SpecialAttack() {
  const eng::Vec3 initialChimeraPos = cachedTransform->position();
  const float moveBackPos = initialChimeraPos.x + specialMoveBackAmount;
  bool done = false;
  do {
    eng::Vec3 p = cachedTransform->position();
    p.x += specialMoveSpeed * DeltaTime();
    if (p.x >= moveBackPos) {
      p.x = moveBackPos;
      done = true;
    }
    cachedTransform->SetPosition(p);
    co_await eng::NextFrame{};
  } while (!done);

  eng::Vec3 attackPos = HeroPosition();
  const float attackDelta =
      specialAttackDelta + gameManager->orvane->spriteRenderer->bounds().size.y;
  // Each swipe holds before it fades, however short its fade: the next one
  // waits until it is over, or both would share the one swipe object.
  const double swipeGap = std::max<double>(specialAttackDuration, kSwipeHold) + kSpecialSwipeGap;
  for (int i = 0; i < numSpecialSwipes; ++i) {
    attackPos.y += i % 2 == 0 ? attackDelta : -attackDelta;
    StartRoutine(Swipe(attackPos, specialAttackDuration));
    co_await eng::WaitSeconds{swipeGap};
  }

  const double curTime = Now();
  SoundManager::PlaySoundFX(Sound::SOUND_FX_CHIMERA_FADE_OUT_SLOW);
  do {
    done = FadeBodyOut(bodyStartColor, curTime, fadeTimeSlow);
    co_await eng::NextFrame{};
  } while (!done);
  cachedTransform->SetPosition(initialChimeraPos);
  EndAttack();
}

// One swipe: one obstacle of the stage. It hurts from the moment it shows
// until it has faded; back at rest it switches on the zone that credits the
// hero with having outlived it.
eng::Routine ChimeraScript::Swipe(eng::Vec3 swipePos, float fadeTime) {
  const double curTime = Now();
  const eng::Color startColor = swipeRenderer->color;
  const eng::Vec3 swipeInitialPos = swipeObject->transform().position();
  gameManager->obstaclesSpawned += 1;
  attacksDone += 1;
  SoundManager::PlaySoundFX(Sound::SOUND_FX_CHIMERA_SWIPE);

  swipeObject->transform().SetPosition(swipePos);
  swipeCollider->SetEnabled(true);
  swipeObject->SetActive(true);
  co_await eng::WaitSeconds{kSwipeHold};

  // Timed from the swipe's start, so the fade is already under way when it
  // first shows.
  eng::PhaseProgress fade;
  do {
    fade = eng::PhaseAt(Now() - curTime, fadeTime, kFadeEnd);
    swipeRenderer->color = {1, 1, 1, startColor.a * (1 - fade.t)};
    co_await eng::NextFrame{};
  } while (!fade.done);

  swipeCollider->SetEnabled(false);
  swipeObject->transform().SetPosition(swipeInitialPos);
  swipeRenderer->color = startColor;
  if (eng::BoxCollider* scored = scoredCollider.Get()) scored->SetEnabled(true);
  co_await eng::NextFrame{};
}

void ChimeraScript::Reflect(eng::FieldReader& f) {
  f.Required("spriteArrayWing", spriteArrayWing);
  f.Required("spriteArrayTail", spriteArrayTail);
  f.Required("spriteRendererBody", spriteRendererBody);
  f.Required("spriteRendererWings", spriteRendererWings);
  f.Required("spriteRendererTail", spriteRendererTail);
  f.Duration("nextAttackMin", nextAttackMin);
  f.Duration("nextAttackMax", nextAttackMax);
  f.Duration("nextFlapTimeMin", nextFlapTimeMin);
  f.Duration("nextFlapTimeMax", nextFlapTimeMax);
  f.Duration("nextTailMin", nextTailMin);
  f.Duration("nextTailMax", nextTailMax);
  f.Field("floatSpeed", floatSpeed);
  f.Field("floatScalar", floatScalar);
  f.Duration("enterDuration", enterDuration);
  f.Duration("fadeTimeSlow", fadeTimeSlow);
  f.Duration("fadeTimeFast", fadeTimeFast);
  f.Duration("specialAttackDuration", specialAttackDuration);
  f.Duration("specialAttackDelta", specialAttackDelta);
  f.Field("specialMoveBackAmount", specialMoveBackAmount);
  f.Field("specialMoveSpeed", specialMoveSpeed);
  f.Field("attacksToTake", attacksToTake);
  f.Field("phoenixState", phoenixState);
  // Its swipe, a child of its own tagged "ChimeraSwipe", shows and hurts
  // through these.
  f.CheckWhenLinked(f.path(), [this] {
    const eng::GameObject* swipe = FindTagged(gameObject(), tags::kChimeraSwipe);
    return swipe && swipe->GetComponent<eng::BoxCollider>() && swipe->GetComponent<eng::SpriteRenderer>()
               ? std::string()
               : std::string("a child tagged \"ChimeraSwipe\" with a BoxCollider and a SpriteRenderer");
  });
  f.NeedsTagged<GameManager>(tags::kGameManager);
  f.NeedsTagged(tags::kPhoenixEnter);
  f.NeedsTagged(tags::kPhoenixExit);
}

}  // namespace Orvane
