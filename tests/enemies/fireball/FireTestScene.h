#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "enemies/dragon/DragonManagerScript.h"
#include "enemies/dragon/DragonScript.h"
#include "enemies/phoenix/PhoenixScript.h"
#include "engine/Template.h"
#include "testkit/GameScene.h"

namespace Orvane {

// The enemies' scene with what the phoenix and the dragon need: their flight
// markers and a fireball template that flies as the game's does and trails
// a score band. Bosses are made as the run manager makes them: the count is
// written after the boss exists and read on its first frame.
class FireTestScene {
 public:
  static constexpr eng::Vec3 kPhoenixSpawn{8, 0.5f, 0};
  static constexpr eng::Vec3 kPhoenixEnter{4, 0.5f, 0};
  static constexpr eng::Vec3 kPhoenixExit{10, 6, 0};
  static constexpr eng::Vec3 kBeak{-1, 0, 0};
  static constexpr eng::Vec3 kDragonSpawn{12, 1, 0};
  static constexpr eng::Vec3 kDragonEnter{5, 1, 0};
  static constexpr eng::Vec3 kDragonExit{14, 1, 0};
  static constexpr float kFireballSpeed = 0.2f;

  explicit FireTestScene(uint64_t seed = 1);

  testkit::GameScene rig;

  void Step(int frames = 1) { rig.Step(frames); }
  double Now() const { return rig.scene.Now(); }
  int Shots() const { return rig.sounds.Count(SoundManager::SoundId::SOUND_FX_LIGHTNING); }
  std::vector<eng::GameObject*> Fireballs() const;
  // A fireball made at `from`, unrotated, as the bosses make theirs.
  eng::GameObject* Shoot(eng::Vec3 from);

  using PhoenixTuning = std::function<void(PhoenixScript&)>;
  // Five frames, a beak to shoot from, and quick wings.
  PhoenixScript* AddPhoenix(int32_t attacks, const PhoenixTuning& tune = {});

  using HeadTuning = std::function<void(DragonScript&)>;
  // A body with `heads` heads, side by side at the body's height.
  DragonManagerScript* AddDragon(int32_t fireballs, int heads, const HeadTuning& tune = {});
  std::vector<DragonScript*> HeadsOf(const DragonManagerScript& dragon) const;

 private:
  eng::Template fireball_;
};

}  // namespace Orvane
