#include "core/pilot/ChimeraPilot.h"

#include <algorithm>

#include "core/Tags.h"
#include "enemies/chimera/ChimeraScript.h"

namespace Orvane {

namespace {

// Where the hero waits for the chimera's next attack: low, so that there is
// room above him for the climbs.
constexpr float kWaitHeight = -1.5f;
// He starts climbing this many seconds before the chimera has vanished, so
// that he is moving fast when it takes his height.
constexpr float kClimbLead = 0.3f;
constexpr float kHighestTarget = 3.6f;
// How far above the struck point he settles until the swipe is over.
constexpr float kStrikeClearance = 1.6f;
// Further right of its spot than this, the chimera is backing away.
constexpr float kBackedAway = 0.05f;
// Where in the gap between the special's two heights he aims, from the lower
// one: below the middle, since he bobs up after each flap further than he
// sinks before the next.
constexpr float kGapShare = 0.37f;
// Below this the swipe is at rest under the playfield, not striking.
constexpr float kPlayfieldBottom = -6.0f;

std::optional<float> StrikingSwipeHeight(eng::Scene& scene) {
  const eng::GameObject* swipe = scene.FindWithTag(tags::kChimeraSwipe);
  if (!swipe) return std::nullopt;
  const float y = swipe->transform().position().y;
  return y > kPlayfieldBottom ? std::optional<float>(y) : std::nullopt;
}

}  // namespace

void ChimeraPilot::Forget() {
  lastAlpha_ = 1;
  climbing_ = false;
  strikeY_.reset();
  specialGap_.reset();
}

std::optional<float> ChimeraPilot::TargetHeight(eng::Scene& scene, float heroY, float tapLateBy) {
  eng::GameObject* o = scene.FindWithTag(tags::kChimera);
  const ChimeraScript* chimera = o ? o->GetComponent<ChimeraScript>() : nullptr;
  const bool leaving = chimera && (chimera->phoenixState == ChimeraState::EXIT_INIT ||
                                   chimera->phoenixState == ChimeraState::EXIT_RUN);
  if (!chimera || leaving) {
    Forget();
    return std::nullopt;
  }
  const eng::GameObject* spot = scene.FindWithTag(tags::kPhoenixEnter);
  const bool backedAway = chimera->phoenixState == ChimeraState::FIGHTING && spot &&
                          o->transform().position().x > spot->transform().position().x + kBackedAway;
  const float alpha = chimera->spriteRendererBody->color.a;
  const float fadePerSecond = (lastAlpha_ - alpha) / scene.DeltaTime();
  lastAlpha_ = alpha;

  if (alpha >= 1 && !backedAway) {
    Forget();
    return kWaitHeight;
  }
  // The special attack: its first swipe falls above him, the next where he
  // is, and so on; the gap between the two heights is safe.
  if (backedAway || specialGap_) {
    if (!specialGap_)
      if (const auto swipeY = StrikingSwipeHeight(scene))
        specialGap_ = heroY + (*swipeY - heroY) * kGapShare;
    return specialGap_.value_or(kWaitHeight);
  }
  // An ordinary attack: the strike comes where he is when it has vanished.
  if (alpha <= 0) {
    if (!strikeY_) strikeY_ = heroY;
    return std::min(*strikeY_ + kStrikeClearance, kHighestTarget);
  }
  climbing_ = climbing_ || (fadePerSecond > 0 && alpha / fadePerSecond <= kClimbLead + tapLateBy);
  return climbing_ ? kHighestTarget : kWaitHeight;
}

}  // namespace Orvane
