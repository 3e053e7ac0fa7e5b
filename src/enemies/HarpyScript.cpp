/*
 * Runs a harpy through three states: flying in, hovering and attacking. Update hands the current
 * position to the handler of the current state and writes back the position it returns, so a
 * handler that changes state still finishes its own step and the next one starts a frame later.
 * The handlers share phaseStartTime and fromPosition, which take on a new meaning with each state
 * and are reset at each change. The flapping runs beside this as a routine until the attack
 * begins.
 */
#include "enemies/HarpyScript.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "hero/PlayerScript.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Timing.h"

namespace Orvane {

void HarpyScript::OnCreate() {
  cachedTransform = &transform();
  fromPosition = cachedTransform->position();
  phaseStartTime = Now();
  eng::Random& random = scene().random();
  // Each harpy draws its own timings once: with the default 1.0 and a range of 0.3, the flight in
  // takes between 1.0 and 1.3 seconds.
  flyDuration = random.Range(flyToSpotDuration, flyToSpotDuration + flyToSpotDurationRandomRange);
  hoverTime = random.Range(hoverDuration, hoverDuration + hoverDurationRandomRange);
  attackSpeed = random.Range(attackSpeed, attackSpeed + attackSpeedRandomRange);
  gameManager = scene().FindWithTag(tags::kGameManager)->GetComponent<GameManager>();
  spriteArrayScript = gameObject().GetComponent<SpriteArrayScript>();
  flapRoutine =
      StartRoutine(FlapAnimation(spriteArrayScript, 0, 1, flapMinDuration, flapMaxDuration));
  harpyState = HarpyState::FLYING_TO_SPOT;
  // Chosen at creation but first used when the hover ends, so the flight in and the hover look the
  // same for both attacks.
  attackType = static_cast<HarpyAttackType>(random.Range(0, 2));
}

void HarpyScript::Update() {
  const eng::Vec3 p = cachedTransform->position();
  eng::Vec3 next = p;
  switch (harpyState) {
    case HarpyState::FLYING_TO_SPOT:
      next = FlyToSpot(p);
      break;
    case HarpyState::HOVERING:
      next = Hover(p);
      break;
    case HarpyState::ATTACK:
      next = Attack(p);
      break;
    case HarpyState::MAX_NUM_HARPY_STATES:
      break;
  }
  cachedTransform->SetPosition(next);
}

eng::Vec3 HarpyScript::FlyToSpot(eng::Vec3 p) {
  // Worked out anew on each step, so the flight follows the marker if it moves sideways. Only the
  // marker's x is used; height and depth stay those the harpy was created with.
  toPosition = {gameManager->harpyFlyToTransform->position().x, fromPosition.y, fromPosition.z};
  const eng::PhaseProgress flight = eng::PhaseAt(Now() - phaseStartTime, flyDuration);
  if (flight.done) harpyState = HarpyState::HOVERING;
  // Uses fromPosition as the start of the flight, so it has to come before the block below, which
  // turns that field into the centre of the bob.
  const eng::Vec3 next = eng::Slerp(fromPosition, toPosition, flight.t);
  if (harpyState == HarpyState::HOVERING) {
    // The bob is centred on where the harpy stood before its last step in.
    fromPosition = p;
    phaseStartTime = Now();
  }
  return next;
}

eng::Vec3 HarpyScript::Hover(eng::Vec3 p) {
  floatAngle = eng::AdvanceFloatAngle(floatAngle, floatSpeed * DeltaTime());
  floatOffset = std::sin(floatAngle) * floatScalar;
  // The height is measured from the fixed centre, not added to the current height, so the bob
  // cannot drift. With the defaults, one second of hovering gives sin(1) * 0.5, about 0.42 above
  // the centre.
  const eng::Vec3 next{p.x, fromPosition.y + floatOffset, p.z};
  if (eng::PhaseAt(Now() - phaseStartTime, hoverTime).done) StartAttack(next);
  return next;
}

void HarpyScript::StartAttack(eng::Vec3 from) {
  harpyState = HarpyState::ATTACK;
  phaseStartTime = Now();
  // This is the hover's last position, which Update has yet to write, so the aim starts from where
  // the harpy will really stand.
  fromPosition = from;
  toPosition = gameManager->orvane->transform().position();
  // The aim is taken once and not corrected later. For a hero 3 to the left and 4 below, the
  // distance is 5; at a speed of 10 the velocity becomes (-6, -8), whose length is again 10.
  const eng::Vec3 toward = toPosition - fromPosition;
  const float distance = toward.Length();
  // A harpy already on the hero has no direction to dive in: it stays put.
  attackVelocity = distance > 0 ? toward * (attackSpeed / distance) : eng::Vec3{};
  // The routine has to stop before the sprite is set, or its next flap would replace the dive
  // pose.
  if (flapRoutine.Running()) StopRoutine(flapRoutine);
  flapRoutine = eng::RoutineHandle{};
  spriteArrayScript->SetSpriteIndex(0);
  SoundManager::PlaySoundFX(SoundManager::SoundId::SOUND_FX_HARPY_ATTACK);
}

eng::Vec3 HarpyScript::Attack(eng::Vec3 p) {
  if (gameManager->gameOver) return p;
  const float dt = DeltaTime();
  if (attackType == HarpyAttackType::AT_PLAYER) {
    const eng::Vec3 next = p + attackVelocity * dt;
    // A dive that crosses the left line is not removed here: it switches to the straight attack,
    // whose branch moves it further left on the next frame and removes it.
    if (next.x < LeftLineX()) attackType = HarpyAttackType::STRAIGHT_ACROSS;
    return next;
  }
  const eng::Vec3 next{p.x - attackSpeed * dt, p.y, p.z};
  if (next.x < LeftLineX()) scene().Remove(&gameObject());
  return next;
}

float HarpyScript::LeftLineX() const { return gameManager->leftmostSkyTransform->position().x; }

eng::Routine HarpyScript::FlapAnimation(eng::Ref<SpriteArrayScript> spriteArray, int start_frame,
                                        int end_frame, float delay_min, float delay_max) {
  double nextAnimTime = Now() + scene().random().Range(delay_min, delay_max);
  int curFrame = 0;
  std::vector<int> animFrames;
  // The list holds at least one frame, so the modulo below never divides by zero. For the call in
  // OnCreate it is 0 and 1, and the sprite alternates between them.
  for (int frame = 0; frame <= std::max(0, end_frame - start_frame); ++frame)
    animFrames.push_back(frame);
  while (true) {
    if (Now() > nextAnimTime) {
      curFrame = (curFrame + 1) % static_cast<int>(animFrames.size());
      if (SpriteArrayScript* animator = spriteArray.Get())
        animator->SetSpriteIndex(animFrames[curFrame]);
      nextAnimTime = Now() + scene().random().Range(delay_min, delay_max);
    }
    // Hands control back until the next frame; without it the endless loop would never return.
    co_await eng::NextFrame{};
  }
}

void HarpyScript::Reflect(eng::FieldReader& f) {
  f.Duration("flyToSpotDuration", flyToSpotDuration);
  f.Duration("flyToSpotDurationRandomRange", flyToSpotDurationRandomRange);
  f.Duration("hoverDuration", hoverDuration);
  f.Duration("hoverDurationRandomRange", hoverDurationRandomRange);
  f.Duration("flapMinDuration", flapMinDuration);
  f.Duration("flapMaxDuration", flapMaxDuration);
  f.Field("floatSpeed", floatSpeed);
  f.Field("floatScalar", floatScalar);
  f.Field("attackSpeed", attackSpeed);
  f.Field("attackSpeedRandomRange", attackSpeedRandomRange);
  f.NeedsBeside<SpriteArrayScript>(*this);
  f.NeedsTagged<GameManager>(tags::kGameManager);
}

}  // namespace Orvane
