#include "core/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/GameManager.h"
#include "core/Tags.h"
#include "core/pilot/ArgusPilot.h"
#include "core/pilot/HeroFlight.h"
#include "core/pilot/MedusaPilot.h"
#include "hero/PlayerScript.h"
#include "engine/Scene.h"

namespace Orvane {

namespace {

using State = GameManager::GameState;

// Frames between taps on screens that wait for one; slow enough that a
// person watching can read what is shown.
constexpr uint64_t kReadingFrames = 45;
// How far ahead the pilot looks for harpies and bolts, and the band of
// heights it may pick to dodge them.
constexpr float kThreatLookahead = 7.0f;
constexpr float kLowestTarget = -3.5f;
constexpr float kHighestTarget = 3.5f;
// Beyond this distance a threat no longer matters.
constexpr float kSafeClearance = 2.0f;

}  // namespace

bool Autopilot::WantsTap(eng::Scene& scene) {
  eng::GameObject* o = scene.FindWithTag(tags::kGameManager);
  GameManager* gm = o ? o->GetComponent<GameManager>() : nullptr;
  if (!gm) return false;

  // A card or view over the game waits for a tap of its own; give it one
  // now and then, like a player who has looked at it.
  if (scene.modal()) {
    ++modalFrames_;
    return modalFrames_ % kReadingFrames == 0;
  }
  modalFrames_ = 0;

  const auto state = static_cast<int32_t>(gm->gameState);
  stateFrames_ = state == lastState_ ? stateFrames_ + 1 : 0;
  lastState_ = state;

  switch (gm->gameState) {
    case State::DOING_ARCADE_FIRST_CUT_SCENE:
    case State::NEXT_ARCADE_STAGE_SUMMARY_RUN:
    case State::PET_UNLOCKED:
      return stateFrames_ > 0 && stateFrames_ % kReadingFrames == 0;
    case State::WAIT_FOR_FLAP:
      haveLastY_ = false;
      return stateFrames_ == kReadingFrames;
    case State::PLAYING:
      return Steer(scene, *gm);
    default:
      haveLastY_ = false;
      return false;
  }
}

bool Autopilot::Steer(eng::Scene& scene, GameManager& gm) {
  PlayerScript* hero = gm.orvane.Get();
  if (!hero || gm.gameOver) return false;
  const eng::Vec3 p = hero->transform().position();
  const float dt = scene.DeltaTime();
  // The hero's speed is his own business; the pilot sees it as a player
  // would, from how far he moved in the last frame.
  const float v = haveLastY_ ? (p.y - lastY_) / dt : 0.0f;
  lastY_ = p.y;
  haveLastY_ = true;

  const float target = TargetHeight(scene, p.x, p.y, v);
  return pilot::HeroFlight{hero->gravity, hero->drag, hero->flapPower, dt}.FlapsFor(p.y, v, target);
}

float Autopilot::TargetHeight(eng::Scene& scene, float heroX, float heroY, float heroSpeed) {
  float bestX = 1e9f;
  bool pillarAhead = false;
  float gap = 0.0f;
  for (eng::GameObject* pillar : scene.FindAllWithTag(tags::kPillarParent)) {
    const eng::Vec3 q = pillar->transform().position();
    // A pillar counts until its trailing edge is behind the hero.
    if (q.x + 1.0f < heroX - 0.6f || q.x >= bestX) continue;
    bestX = q.x;
    gap = q.y;
    pillarAhead = true;
  }
  if (pillarAhead) return gap;
  if (const auto medusa = MedusaTargetHeight(scene, heroX, heroY)) return *medusa;
  if (const auto dodge = fireballs_.TargetHeight(scene, heroX, heroY)) return *dodge;
  if (const auto clear = ArgusTargetHeight(scene, heroY, heroSpeed)) return *clear;
  if (const auto fight = chimera_.TargetHeight(scene, heroY)) return *fight;

  // Harpies and bolts: keep out of the way of whatever comes at the hero
  // next, staying as close to where he is as that allows. Each one is judged
  // by where it is and by where it will cross the hero's line, from how it
  // moved since the last frame.
  std::vector<float> threats;
  std::vector<Sighting> seen;
  const float dt = scene.DeltaTime();
  // Pillars are read above as gaps; every other hazard is dodged.
  for (std::string_view tag : tags::kHazards) {
    if (tag == tags::kPillar) continue;
    for (eng::GameObject* o : scene.FindAllWithTag(tag)) {
      const eng::Vec3 q = o->transform().position();
      seen.push_back({eng::Ref<eng::GameObject>(o), q});
      if (q.x < heroX - 1.2f || q.x > heroX + kThreatLookahead) continue;
      threats.push_back(q.y);
      for (const Sighting& before : seen_) {
        if (before.object.Get() != o) continue;
        const eng::Vec3 v = (q - before.position) * (1.0f / dt);
        if (v.x < -0.5f && q.x > heroX) threats.push_back(q.y + v.y * (q.x - heroX) / -v.x);
      }
    }
  }
  seen_ = std::move(seen);
  if (threats.empty()) return 0.0f;
  float best = heroY, bestClearance = -1.0f;
  for (float c = kLowestTarget; c <= kHighestTarget; c += 0.25f) {
    float clearance = kSafeClearance;
    for (float t : threats) clearance = std::min(clearance, std::abs(c - t));
    const bool better = clearance > bestClearance + 1e-3f ||
                        (std::abs(clearance - bestClearance) <= 1e-3f &&
                         std::abs(c - heroY) < std::abs(best - heroY));
    if (better) best = c, bestClearance = clearance;
  }
  return best;
}

}  // namespace Orvane
