#include "core/pilot/MedusaPilot.h"

#include <algorithm>

#include "core/Tags.h"
#include "enemies/medusa/MedusaScript.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "presentation/SpriteArrayScript.h"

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
// Her head's look while she gazes; the snakes rear this long before the beam
// grows, and the pilot counts it there a little early and a little longer.
constexpr int kHeadGazing = 1;
constexpr float kWindUpSeconds = 0.2f;
constexpr float kSlackSeconds = 2.0f / 60;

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

bool MedusaPilot::Look(eng::Scene& scene) {
  eng::GameObject* o = scene.FindWithTag(tags::kMedusa);
  const MedusaScript* medusa = o ? o->GetComponent<MedusaScript>() : nullptr;
  medusa_ = medusa;
  frameSeconds_ = scene.DeltaTime();
  const SpriteArrayScript* head = medusa ? medusa->spriteArrayScriptHead.Get() : nullptr;
  const bool gazing = head && head->shownIndex() == kHeadGazing;
  framesGazing_ = gazing ? framesGazing_ + 1 : 0;
  return medusa != nullptr;
}

std::optional<float> MedusaPilot::TargetHeight(float heroX, float heroY) const {
  const MedusaScript* medusa = medusa_.Get();
  if (!medusa) return std::nullopt;
  const eng::Vec3 p = medusa->transform().position();
  switch (medusa->state) {
    case MedusaState::FIGHTING:
      if (framesGazing_ == 0) return std::nullopt;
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

void MedusaPilot::AddGaze(std::vector<pilot::Hazard>& hazards) const {
  const MedusaScript* medusa = medusa_.Get();
  if (!medusa || framesGazing_ == 0) return;
  const eng::Transform* gaze = medusa->transformLaser.Get();
  const auto* beam = gaze ? gaze->gameObject().GetComponentInChildren<eng::BoxCollider>() : nullptr;
  if (!beam) return;
  // The beam grows out of her eyes over the first half of the gaze, then
  // widens: the pilot counts it at its full width from the start, growing
  // at the pace that brings it to its full length in time.
  const eng::Vec3 eyes = gaze->position();
  const eng::Vec3 full = medusa->laserEndScale_2;
  const float length = beam->size.x * full.x, halfHeight = beam->size.y * full.y / 2;
  const float gazed = static_cast<float>(framesGazing_) * frameSeconds_;
  const float grows = kWindUpSeconds - gazed - kSlackSeconds;
  const float growSpeed = length / (medusa->fullLaserTime / 2);
  hazards.push_back({.min = {eyes.x + growSpeed * grows, eyes.y - halfHeight},
                     .max = {eyes.x, eyes.y + halfHeight},
                     .minVelocity = {-growSpeed, 0},
                     .from = std::max(grows, 0.0f),
                     .until = kWindUpSeconds + medusa->fullLaserTime - gazed + kSlackSeconds});
}

}  // namespace Orvane
