#pragma once

#include <cstdint>
#include <functional>

#include "enemies/chimera/ChimeraScript.h"
#include "testkit/GameScene.h"

namespace Orvane {

// The game's own chimera, from its scene data, made as its stage makes it
// and fighting the kit's flying hero where the game puts him: on his line
// at x -4.2, level with the bosses' spot from the shared markers. The run
// manager only holds the run's fields; the hero keeps still unless a test
// moves him.
class ChimeraFight {
 public:
  static constexpr eng::Vec3 kHeroPosition{-4.2f, 0.4f, 0};

  using Tuning = std::function<void(ChimeraScript&)>;
  // `attacks` is the stage's count as the run manager hands it over.
  explicit ChimeraFight(int32_t attacks, const Tuning& tune = {},
                        std::function<void(PlayerScript&)> tuneHero = {});

  testkit::GameScene rig;
  GameManager* gm = nullptr;
  PlayerScript* hero = nullptr;
  ChimeraScript* chimera = nullptr;
  eng::GameObject* swipe = nullptr;
  eng::BoxCollider* swipeHurts = nullptr;
  eng::BoxCollider* swipeScores = nullptr;

  void Step(int frames = 1) { rig.Step(frames); }
  // Steps until `done` holds; false if it did not within `limit` frames.
  bool StepUntil(const std::function<bool()>& done, int limit = 1200);
  // Steps until the chimera hovers at its spot, before its first attack.
  void StepToFight();
  // Steps to the end of the attack under way or the next one; the swipes it
  // made.
  int32_t StepThroughAttack();
  eng::Vec3 Position() const { return chimera->gameObject().transform().position(); }
  float BodyAlpha() const { return chimera->spriteRendererBody->color.a; }
};

}  // namespace Orvane
