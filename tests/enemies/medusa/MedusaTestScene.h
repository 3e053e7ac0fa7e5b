#pragma once

#include <cstdint>
#include <functional>

#include "enemies/medusa/MedusaScript.h"
#include "testkit/GameScene.h"

namespace Orvane {

// Medusa beside the hero's own test scene: the hero stands at the origin and
// moves only when a test moves him, the run manager only holds its fields,
// the bosses' spot is at (kSpotX, 0) and the left edge of the sky at
// kLeftLineX. She is built in code with fixed timings (no random pause), a
// head with two frames and a beam that scales from its rest scale; none of
// her parts has a collider, so nothing she does touches the hero.
class MedusaTestScene {
 public:
  static constexpr float kSpotX = 4;
  static constexpr float kLeftLineX = -10;
  static constexpr eng::Vec3 kSpawn{9, 3, 0};
  static constexpr float kAttackPause = 0.54f;
  static constexpr float kEnterDuration = 0.25f;
  static constexpr float kLaserTime = 0.4f;
  static constexpr float kChargeSpeed = 6;
  static constexpr eng::Vec3 kLaserRest{0, 0.3f, 1};
  static constexpr eng::Vec3 kLaserEnd1{1, 0.3f, 1};
  static constexpr eng::Vec3 kLaserEnd2{1, 1, 1};

  MedusaTestScene();

  testkit::GameScene rig{testkit::HeroAlone()};

  using Tuning = std::function<void(MedusaScript&)>;
  // Medusa as the run manager creates her, with `count` as her stage's count.
  MedusaScript* AddMedusa(int32_t count, const Tuning& tune = {});
  MedusaScript* Medusa() const;

  void Step(int frames = 1) { rig.Step(frames); }
  // Steps until the condition holds, at most `limit` frames; false if it never did.
  bool StepUntil(const std::function<bool()>& done, int limit = 3000);
  bool StepUntilState(MedusaState state, int limit = 3000);

  eng::Vec3 Position() const;
  eng::Vec3 BeamScale() const;
  int HeadFrame() const;
  void MoveHero(eng::Vec3 p) { rig.hero->transform().SetPosition(p); }
  double Now() const { return rig.scene.Now(); }

 private:
  eng::Ref<MedusaScript> medusa_;
};

}  // namespace Orvane
