/*
 * Moves a bolt left from the moment it is created until it passes the sky's left marker, looking
 * up the run manager once for both the game-over flag and that marker.
 */
#include "enemies/LightningScript.h"

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Orvane {

void LightningScript::OnCreate() {
  cachedTransform = &transform();
  gameManager = scene().FindWithTag(tags::kGameManager)->GetComponent<GameManager>();
  SoundManager::PlaySoundFX(SoundManager::SoundId::SOUND_FX_LIGHTNING);
}

void LightningScript::Update() {
  if (gameManager->gameOver) return;
  eng::Vec3 p = cachedTransform->position();
  const float jitter = scene().random().Range(-1.0f, 1.0f);
  // At the default speed of 8, the jitter gives between 7 and 9 units per second, drawn afresh
  // each frame.
  p.x -= (speed + jitter) * DeltaTime();
  if (p.x < gameManager->leftmostSkyTransform->position().x) scene().Remove(&gameObject());
  cachedTransform->SetPosition(p);
}

void LightningScript::Reflect(eng::FieldReader& f) {
  f.Field("speed", speed);
  f.NeedsTagged<GameManager>(tags::kGameManager);
}

}  // namespace Orvane
