#include "core/pilot/MedusaPilot.h"

#include <algorithm>

#include "core/Tags.h"
#include "enemies/medusa/MedusaScript.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Orvane {

namespace {

// The band of heights the pilot keeps to, as for every other threat.
constexpr float kLowest = -3.5f;
constexpr float kHighest = 3.5f;
// Half the height of her beam at its widest, and the radius of her coil.
constexpr float kBeamHalfHeight = 0.32f;
constexpr float kCoilRadius = 1.0f;
// Half the hero's height, and a margin.
constexpr float kHeroHalfHeight = 0.45f;
constexpr float kMargin = 0.35f;
// The pilot's flapping keeps the hero within this far below its target and
// carries him up to this far above it.
constexpr float kSinkBelowTarget = 0.2f;
constexpr float kRiseAboveTarget = 0.9f;
// Once she is this far behind him her charge is over for him.
constexpr float kChargePassed = 1.5f;

// Clear of something `halfHeight` either side of `lineY`: above it unless
// there is no room there or the hero is already well below it.
float OffTheLine(float lineY, float halfHeight, float heroY) {
  const float clear = halfHeight + kHeroHalfHeight + kMargin;
  const float above = lineY + clear + kSinkBelowTarget;
  const float below = lineY - clear - kRiseAboveTarget;
  const bool heroWellBelow = heroY < lineY - halfHeight;
  if (above <= kHighest && !(heroWellBelow && below >= kLowest)) return above;
  return std::max(below, kLowest);
}

}  // namespace

std::optional<float> MedusaTargetHeight(eng::Scene& scene, float heroX, float heroY) {
  eng::GameObject* o = scene.FindWithTag(tags::kMedusa);
  const MedusaScript* medusa = o ? o->GetComponent<MedusaScript>() : nullptr;
  if (!medusa) return std::nullopt;
  const eng::Vec3 p = o->transform().position();
  switch (medusa->state) {
    case MedusaState::FIGHTING:
      if (!medusa->Attacking()) return std::nullopt;
      // She holds her height while she gazes, and so does the beam.
      return OffTheLine(medusa->transformLaser->position().y, kBeamHalfHeight, heroY);
    case MedusaState::EXIT_INIT:
    case MedusaState::EXIT_RUN:
    case MedusaState::EXIT_CLEANUP:
      // Wherever he is when the spin ends is where she charges: the middle
      // leaves room on both sides.
      return 0.0f;
    case MedusaState::FINAL_ATTACK_INIT:
    case MedusaState::FINAL_ATTACK_RUN: {
      const eng::Vec3 v = medusa->ChargeVelocity();
      if (p.x < heroX - kChargePassed || v.x >= 0) return std::nullopt;
      const float lineY = p.y + v.y * (heroX - p.x) / v.x;
      return OffTheLine(lineY, kCoilRadius, heroY);
    }
    default:
      return std::nullopt;
  }
}

}  // namespace Orvane
