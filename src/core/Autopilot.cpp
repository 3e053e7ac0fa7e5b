#include "core/Autopilot.h"

#include <cmath>

#include "core/GameManager.h"
#include "hero/PlayerScript.h"
#include "platform/engine/Scene.h"

namespace Orvane {

namespace {

using State = GameManager::GameState;

// Frames between taps on screens that wait for one; slow enough that a
// person watching can read what is shown.
constexpr uint64_t kReadingFrames = 45;

}  // namespace

bool Autopilot::WantsTap(eng::Scene& scene) {
  eng::GameObject* o = scene.FindWithTag("GameManager");
  GameManager* gm = o ? o->GetComponent<GameManager>() : nullptr;
  if (!gm) return false;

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

  const float target = TargetHeight(scene, p.x);
  // Look a few frames ahead without a flap: flap when he would sink below
  // the target, never while he is still well above it.
  float y = p.y, speed = v, lowest = p.y;
  for (int i = 0; i < 9; ++i) {
    speed = (speed + hero->gravity) * hero->drag;
    y += speed * dt;
    lowest = std::min(lowest, y);
  }
  const bool willSink = lowest < target - 0.2f;
  const bool tooHigh = p.y > target + 0.35f;
  return willSink && !tooHigh;
}

float Autopilot::TargetHeight(eng::Scene& scene, float heroX) const {
  float bestX = 1e9f, target = 0.0f;
  for (eng::GameObject* pillar : scene.FindAllWithTag("Pillar_Parent")) {
    const eng::Vec3 q = pillar->transform().position();
    // A pillar counts until its trailing edge is behind the hero.
    if (q.x + 1.0f < heroX - 0.6f || q.x >= bestX) continue;
    bestX = q.x;
    target = q.y;
  }
  return target;
}

}  // namespace Orvane
