#include "core/Autopilot.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Tags.h"
#include "core/pilot/HeroFlight.h"
#include "hero/PlayerScript.h"
#include "engine/Scene.h"

namespace Orvane {

namespace {

using State = GameManager::GameState;

// Frames between taps on screens that wait for one; slow enough that a
// person watching can read what is shown.
constexpr uint64_t kReadingFrames = 45;

}  // namespace

bool Autopilot::WantsTap(eng::Scene& scene) {
  if (!gameManager_) {
    eng::GameObject* o = scene.FindWithTag(tags::kGameManager);
    gameManager_ = o ? o->GetComponent<GameManager>() : nullptr;
  }
  GameManager* gm = gameManager_.Get();
  if (!gm) return false;

  // A card or view over the game waits for a tap of its own; give it one
  // now and then, like a player who has looked at it.
  if (scene.modal()) {
    ++modalFrames_;
    tapped_ = modalFrames_ % kReadingFrames == 0;
    return tapped_;
  }
  modalFrames_ = 0;

  const auto state = static_cast<int32_t>(gm->gameState);
  stateFrames_ = state == lastState_ ? stateFrames_ + 1 : 0;
  lastState_ = state;

  switch (gm->gameState) {
    case State::DOING_ARCADE_FIRST_CUT_SCENE:
    case State::NEXT_ARCADE_STAGE_SUMMARY_RUN:
    case State::PET_UNLOCKED:
      tapped_ = stateFrames_ > 0 && stateFrames_ % kReadingFrames == 0;
      break;
    case State::WAIT_FOR_FLAP:
      ForgetFlight();
      tapped_ = stateFrames_ == kReadingFrames;
      break;
    case State::PLAYING:
      tapped_ = Steer(scene, *gm);
      break;
    default:
      ForgetFlight();
      tapped_ = false;
      break;
  }
  return tapped_;
}

void Autopilot::ForgetFlight() {
  haveLastY_ = false;
  hazards_.Forget();
  planner_.Forget();
}

bool Autopilot::Steer(eng::Scene& scene, GameManager& gm) {
  PlayerScript* hero = gm.orvane.Get();
  if (!hero || gm.gameOver) return false;
  const eng::Vec3 p = hero->transform().position();
  const float dt = scene.DeltaTime();
  // The hero's speed is his own business; the pilot sees it as a player
  // would, from how far he moved in the last frame, or knows it from its tap.
  float v = haveLastY_ ? (p.y - lastY_) / dt : 0.0f;
  if (tapped_) v = hero->flapPower;
  lastY_ = p.y;
  haveLastY_ = true;

  pilot::FlightPlanner::Hero seen{{p.x, p.y}, v, {}, {}};
  if (const eng::Collider* body = hero->gameObject().GetComponent<eng::Collider>()) {
    body->ComputeWorldShape(heroShape_);
    seen.boxMin = heroShape_.min - eng::Vec2{p.x, p.y};
    seen.boxMax = heroShape_.max - eng::Vec2{p.x, p.y};
  }
  const pilot::HeroFlight flight(hero->gravity, hero->drag, hero->flapPower, dt);
  // A pilot whose taps land late decides now for the moment they land: the
  // hero will have flown on by then, with the taps already on their way, and
  // the hazards moved on.
  for (int f = 0; f < leadFrames_; ++f) {
    const bool tap =
        std::find(tapsOnTheirWay_.begin(), tapsOnTheirWay_.end(), f) != tapsOnTheirWay_.end();
    flight.Step(seen.position.y, seen.speed, tap);
  }
  argusOnField_ = argus_.Look(scene);
  medusaOnField_ = medusa_.Look(scene);
  const float wanted = WantedHeight(scene, p.x, seen.position.y, seen.speed, p.y);
  std::vector<pilot::Hazard>& hazards = hazards_.Look(scene);
  if (argusOnField_) argus_.AddBeams(hazards);
  if (medusaOnField_) medusa_.AddGaze(hazards);
  if (leadFrames_ > 0) pilot::MoveOn(hazards, static_cast<float>(leadFrames_) * dt);
  return planner_.Tap(seen, flight, hazards, wanted);
}

float Autopilot::WantedHeight(eng::Scene& scene, float heroX, float heroY, float heroSpeed,
                              float heroNowY) {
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
  if (const auto medusa = medusa_.TargetHeight(heroX, heroY)) return *medusa;
  if (argusOnField_) return argus_.TargetHeight(heroY, heroSpeed);
  const float tapLateBy = static_cast<float>(leadFrames_) * scene.DeltaTime();
  if (const auto fight = chimera_.TargetHeight(scene, heroNowY, tapLateBy)) return *fight;
  return 0.0f;
}

}  // namespace Orvane
