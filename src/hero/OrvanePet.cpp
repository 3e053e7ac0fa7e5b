#include "hero/OrvanePet.h"

#include "core/GameManager.h"
#include "core/Tags.h"
#include "hero/PlayerScript.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Orvane {

namespace {

// Share of the gap to the hero the pet closes each frame.
constexpr float kCatchUpPerFrame = 0.1f;

}  // namespace

void OrvanePet::Reflect(eng::FieldReader& f) {
  f.Field("petOffset", petOffset);
  f.NeedsTagged<GameManager>(tags::kGameManager);
}

void OrvanePet::OnCreate() {
  gameManager = scene().FindWithTag(tags::kGameManager)->GetComponent<GameManager>();
  playerScript = gameManager->orvane;
  ResetPet();
}

void OrvanePet::ResetPet() {
  transform().SetPosition(playerScript->transform().position() + petOffset);
}

void OrvanePet::Update() {
  const eng::Vec3 pet = transform().position();
  const eng::Vec3 hero = playerScript->transform().position();
  const eng::Vec3 trailed = eng::Lerp(pet, hero, kCatchUpPerFrame);
  // Sideways the pet keeps level with the hero; only height and depth trail.
  transform().SetPosition(
      {hero.x + petOffset.x, trailed.y + petOffset.y, trailed.z + petOffset.z});
}

}  // namespace Orvane
