#include "hero/PillarScript.h"

#include "core/GameManager.h"
#include "core/Tags.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Orvane {

void PillarScript::OnCreate() {
  cachedTransform = &transform();
  gameManager = scene().FindWithTag(tags::kGameManager)->GetComponent<GameManager>();
}

// No fields; the pillar only needs the run manager it slides for.
void PillarScript::Reflect(eng::FieldReader& f) { f.NeedsTagged<GameManager>(tags::kGameManager); }

void PillarScript::Update() {
  // After the hero's death every pillar stands where it is until the reset.
  if (gameManager->gameOver) return;
  eng::Vec3 position = cachedTransform->position();
  position.x -= gameManager->pillarSpeed * DeltaTime();
  if (position.x < gameManager->leftmostSkyTransform->position().x) scene().Remove(&gameObject());
  cachedTransform->SetPosition(position);
}

}  // namespace Orvane
