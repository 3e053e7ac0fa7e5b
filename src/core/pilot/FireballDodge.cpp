#include "core/pilot/FireballDodge.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/Tags.h"
#include "core/pilot/HeroFlight.h"
#include "hero/PlayerScript.h"
#include "engine/Scene.h"

namespace Orvane::pilot {

namespace {

using StageType = GameManager::StageType;

// Heights the pilot may pick, and the step between those it tries.
constexpr float kLowestTarget = -3.8f;
constexpr float kHighestTarget = 3.6f;
constexpr float kTargetStep = 0.25f;
// Beyond this gap a crossing no longer matters.
constexpr float kSafeClearance = 1.6f;
// Of two ways out the one nearer the middle is better by this much per unit,
// since the next fireball comes at wherever he is and the edges leave him
// only one way to go.
constexpr float kMiddlePull = 0.08f;
// The pilot keeps its target unless another is clearly safer, so that it
// does not dither between two ways out.
constexpr float kKeepTargetMargin = 0.15f;
// A crossing is judged over the few frames around the moment it comes,
// since a fireball takes a while to pass the hero.
constexpr int kCrossingFrames = 3;
// A fireball seen for the first time is taken as aimed at the hero and
// coming at about this speed, until its second frame shows its path.
constexpr float kFirstGuessSpeed = 9.0f;
// A fireball still overlapping the hero, or not yet near, is judged too.
constexpr float kBehindMargin = 0.8f;
constexpr float kLookahead = 14.0f;
constexpr float kLeftwardSpeed = 0.5f;

bool FireballStage(const GameManager& gm) {
  if (gm.CurrentStages().empty() || !gm.orvane) return false;
  const StageType type = gm.CurrentStage().type;
  return type == StageType::PHOENIX || type == StageType::DRAGON;
}

}  // namespace

std::optional<float> FireballDodge::TargetHeight(eng::Scene& scene, const GameManager& gm,
                                                float heroX, float heroY) {
  if (!FireballStage(gm)) {
    seen_.clear();
    haveLast_ = false;
    haveTarget_ = false;
    return std::nullopt;
  }
  const float dt = scene.DeltaTime();
  const float v = haveLast_ ? (heroY - lastHeroY_) / dt : 0.0f;
  lastHeroY_ = heroY;
  haveLast_ = true;
  const std::vector<Crossing> crossings = Crossings(scene, heroX, heroY);
  haveTarget_ = haveTarget_ && !crossings.empty();
  if (crossings.empty()) return 0.0f;

  const PlayerScript& hero = *gm.orvane;
  const HeroFlight flight(hero.gravity, hero.drag, hero.flapPower, dt);
  int lastFrame = 0;
  for (const Crossing& x : crossings)
    lastFrame = std::max(lastFrame, static_cast<int>(x.seconds / dt) + kCrossingFrames);
  // Flies the way out for c and sees how near each fireball comes.
  const auto scoreOf = [&](float c) {
    float clearance = kSafeClearance;
    float y = heroY, speed = v;
    for (int frame = 0; frame <= lastFrame; ++frame) {
      for (const Crossing& x : crossings)
        if (std::abs(static_cast<float>(frame) * dt - x.seconds) <= kCrossingFrames * dt)
          clearance = std::min(clearance, std::abs(y - x.height));
      flight.Step(y, speed, flight.FlapsFor(y, speed, c));
    }
    return clearance - kMiddlePull * std::abs(c);
  };
  float best = heroY, bestScore = -1e9f;
  for (float c = kLowestTarget; c <= kHighestTarget; c += kTargetStep) {
    const float score = scoreOf(c);
    const bool better = score > bestScore + 1e-3f ||
                        (std::abs(score - bestScore) <= 1e-3f &&
                         std::abs(c - heroY) < std::abs(best - heroY));
    if (better) best = c, bestScore = score;
  }
  if (haveTarget_ && scoreOf(target_) >= bestScore - kKeepTargetMargin) best = target_;
  target_ = best;
  haveTarget_ = true;
  return best;
}

std::vector<FireballDodge::Crossing> FireballDodge::Crossings(eng::Scene& scene, float heroX,
                                                              float heroY) {
  std::vector<Crossing> crossings;
  std::vector<Sighting> seen;
  const float dt = scene.DeltaTime();
  for (std::string_view tag : tags::kHazards) {
    if (tag == tags::kPillar) continue;
    for (eng::GameObject* o : scene.FindAllWithTag(tag)) {
      const eng::Vec3 q = o->transform().position();
      seen.push_back({eng::Ref<eng::GameObject>(o), q});
      const float ahead = q.x - heroX;
      if (ahead < -kBehindMargin || ahead > kLookahead) continue;
      const auto before = std::find_if(seen_.begin(), seen_.end(), [o](const Sighting& s) {
        return s.object.Get() == o;
      });
      const float distance = std::max(ahead, 0.0f);
      if (before == seen_.end()) {
        crossings.push_back({heroY, distance / kFirstGuessSpeed});
        continue;
      }
      // Only what flies at the hero will cross his line.
      const eng::Vec3 v = (q - before->position) * (1.0f / dt);
      if (v.x >= -kLeftwardSpeed) continue;
      const float seconds = distance / -v.x;
      crossings.push_back({q.y + v.y * seconds, seconds});
    }
  }
  seen_ = std::move(seen);
  return crossings;
}

}  // namespace Orvane::pilot
