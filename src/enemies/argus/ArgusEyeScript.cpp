/*
 * Drives one eye through a blink and a laser, as a state machine that takes at most one step per
 * Update. Attack only requests the blink; a scaling routine then calls BlinkDone when the swelling
 * ends, and the laser is timed against the clock. EndLaser returns the turn to the manager and
 * puts the eye back to rest. The firstLaser flag sets the opening volley apart in length, sound
 * and score.
 */
#include "enemies/argus/ArgusEyeScript.h"

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "core/TimedEffects.h"
#include "enemies/argus/ArgusManagerScript.h"
#include "hero/PlayerScript.h"
#include "engine/FieldReader.h"
#include "engine/Scene.h"

namespace Orvane {

namespace {

using Sound = SoundManager::SoundId;

constexpr float kBlinkSeconds = 0.5f;
constexpr float kBlinkSwell = 1.2f;

}  // namespace

void ArgusEyeScript::OnCreate() {
  gameManager = scene().FindWithTag(tags::kGameManager)->GetComponent<GameManager>();
  // Climbs from the parent upwards and stops at the nearest ancestor that carries the manager.
  // EndLaser uses the result unchecked, so an eye has to sit somewhere below one.
  for (eng::GameObject* o = gameObject().parent(); o && !argusManager; o = o->parent())
    argusManager = o->GetComponent<ArgusManagerScript>();
  frames_ = gameObject().GetComponent<SpriteArrayScript>();
  attacking = false;
  firstLaser = true;
  // Taken before any blink, so that it is the true resting size; both the swelling and the return
  // are measured from it. A resting scale of 1.0 swells to 1.2.
  restScale = transform().localScale().x;
  eyeState = ArgusEyeState::WAIT;
}

void ArgusEyeScript::Attack() { eyeState = ArgusEyeState::BLINK_INIT; }

void ArgusEyeScript::BlinkDone() { eyeState = ArgusEyeState::BLINK_CLEANUP; }

void ArgusEyeScript::Update() {
  switch (eyeState) {
    case ArgusEyeState::WAIT:
    case ArgusEyeState::BLINK_RUN:
      break;
    case ArgusEyeState::BLINK_INIT: {
      attacking = true;
      ShowFrame(kFrameShut);
      // The callback holds a handle and tests it, since the eye may be gone by the time the
      // scaling ends.
      eng::Ref<ArgusEyeScript> self(this);
      StartRoutine(ScaleOverTime(&transform(), restScale * kBlinkSwell, kBlinkSeconds, [self] {
        if (self) self->BlinkDone();
      }));
      eyeState = ArgusEyeState::BLINK_RUN;
      break;
    }
    case ArgusEyeState::BLINK_CLEANUP:
      eyeState = ArgusEyeState::LASER_INIT;
      break;
    case ArgusEyeState::LASER_INIT:
      StartLaser();
      eyeState = ArgusEyeState::LASER_RUN;
      break;
    case ArgusEyeState::LASER_RUN:
      if (Now() - laserOnTime >= laserDuration) {
        laser->SetActive(false);
        eyeState = ArgusEyeState::LASER_CLEANUP;
      }
      break;
    case ArgusEyeState::LASER_CLEANUP:
      EndLaser();
      eyeState = ArgusEyeState::WAIT;
      break;
  }
}

void ArgusEyeScript::StartLaser() {
  laserOnTime = Now();
  laser->SetActive(true);
  ShowFrame(kFrameFiring);
  if (firstLaser) {
    // The volley of all three eyes is heard once.
    laserDuration = laserDurationMin;
    // Kept in a field because OnDisable needs to know whether this eye started the loop.
    playLaserSound = ID == 0;
  } else {
    playLaserSound = true;
    laserDuration = scene().random().Range(laserDurationMin, laserDurationMax);
  }
  if (playLaserSound) SoundManager::PlaySoundFX(Sound::SOUND_FX_ARGUS_LASER_LOOP, true);
}

void ArgusEyeScript::EndLaser() {
  attacking = false;
  argusManager->ResetAttack();
  // The opening volley is part of the show; every later laser is an
  // obstacle the hero has outlived.
  if (!firstLaser && !gameManager->gameOver) gameManager->orvane->ScorePoint();
  SoundManager::StopSoundFX(Sound::SOUND_FX_ARGUS_LASER_LOOP);
  ShowFrame(kFrameOpen);
  StartRoutine(ScaleOverTime(&transform(), restScale, kBlinkSeconds, {}));
  // Cleared last, because the scoring test above still has to recognise the opening volley.
  firstLaser = false;
}

// Argus may go while an eye still fires (he leaves when his stage ends, and
// a new run clears him away): its hum goes with it.
void ArgusEyeScript::OnDisable() {
  // The cleanup state counts as humming too: the laser goes dark one Update before EndLaser stops
  // the sound, and the eye may be disabled in between.
  const bool humming =
      eyeState == ArgusEyeState::LASER_RUN || eyeState == ArgusEyeState::LASER_CLEANUP;
  if (humming && playLaserSound) SoundManager::StopSoundFX(Sound::SOUND_FX_ARGUS_LASER_LOOP);
}

void ArgusEyeScript::ShowFrame(int frame) {
  if (SpriteArrayScript* f = frames_.Get()) f->SetSpriteIndex(frame);
}

void ArgusEyeScript::Reflect(eng::FieldReader& f) {
  f.Field("ID", ID);
  f.Required("laser", laser);
  f.Duration("laserDurationMin", laserDurationMin);
  f.Duration("laserDurationMax", laserDurationMax);
  f.NeedsTagged<GameManager>(tags::kGameManager);
}

}  // namespace Orvane
