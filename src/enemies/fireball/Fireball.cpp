#include "enemies/fireball/Fireball.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/Tags.h"
#include "hero/PlayerScript.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Orvane {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

void Fireball::OnCreate() {
  gameManager = scene().FindWithTag(tags::kGameManager)->GetComponent<GameManager>();
  cachedTransform = &transform();
  const eng::Vec3 toHero = gameManager->orvane->transform().position() - cachedTransform->position();
  const float distance = toHero.Length();
  // Made right on the hero it has nowhere to aim: it flies left like a bolt,
  // so that it still leaves the field.
  velocity = distance > 0 ? toHero * (1.0f / distance) : eng::Vec3{-1, 0, 0};
  cachedTransform->RotateZ(std::atan2(-velocity.y, -velocity.x) * kDegreesPerRadian);
  velocity = velocity * speed;
}

// One step per frame whatever the frame's length.
void Fireball::Update() {
  if (gameManager->gameOver) return;
  const eng::Vec3 p = cachedTransform->position() + velocity;
  cachedTransform->SetPosition(p);
  if (p.x < gameManager->leftmostSkyTransform->position().x) scene().Remove(&gameObject());
}

void Fireball::Reflect(eng::FieldReader& f) {
  f.Field("speed", speed);
  f.NeedsTagged<GameManager>(tags::kGameManager);
}

}  // namespace Orvane
