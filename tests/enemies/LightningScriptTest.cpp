/*
 * Flies lightning bolts through an enemy scene and checks their speed frame by frame, their sound,
 * their removal on the left and their halt when the hero dies. Each test has the run manager spawn
 * bolts at a chosen place with speed 8, then steps the scene and reads the result back. Where one
 * bolt is followed, OnlyBolt fetches it before the first step.
 */
#include "enemies/LightningScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "testkit/GameScene.h"

namespace Orvane {
namespace {

using testkit::EnemyMarkers;
using testkit::EnemyWorld;
using testkit::GameScene;

using Sound = SoundManager::SoundId;

// Gives null for several bolts as well as for none, so a test never follows the wrong one.
eng::GameObject* OnlyBolt(const GameScene& rig) {
  const std::vector<eng::GameObject*> bolts = rig.Bolts();
  return bolts.size() == 1 ? bolts[0] : nullptr;
}

TEST(LightningScript, SpeedJittersWithinOneUnitAroundItsOwn) {
  GameScene rig(EnemyWorld());
  rig.gm->SpawnLightningFromPos({11, 1, 0}, 8);
  eng::GameObject* bolt = OnlyBolt(rig);
  ASSERT_NE(bolt, nullptr);
  // Both start outside the range 7 to 9, so the first frame's speed replaces them.
  float slowest = 100, fastest = 0;
  for (int frame = 0; frame < 120; ++frame) {
    const eng::Vec3 before = bolt->transform().position();
    rig.Step();
    const eng::Vec3 after = bolt->transform().position();
    const float speed = (before.x - after.x) / rig.scene.DeltaTime();
    slowest = std::min(slowest, speed);
    fastest = std::max(fastest, speed);
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(after.z, before.z);
  }
  EXPECT_GE(slowest, 7 - 1e-3f);
  EXPECT_LE(fastest, 9 + 1e-3f);
  // Drawn anew every frame, not once per bolt.
  EXPECT_LT(slowest, 7.5f);
  EXPECT_GT(fastest, 8.5f);
}

TEST(LightningScript, SoundsOnceWhenItAppears) {
  GameScene rig(EnemyWorld());
  rig.gm->SpawnLightningFromPos({11, 1, 0}, 8);
  rig.gm->SpawnLightningFromPos({11, 2, 0}, 8);
  rig.Step(30);
  EXPECT_EQ(rig.sounds.Count(Sound::SOUND_FX_LIGHTNING), 2);
}

TEST(LightningScript, IsRemovedInTheFrameItPassesTheLeftLine) {
  struct Case {
    float startX;
    bool goneAfterOneFrame;
  };
  // One frame at 8 ± 1 units per second moves 0.117 to 0.15.
  for (const Case c : {Case{EnemyMarkers::kLeftLineX + 0.1f, true},
                       Case{EnemyMarkers::kLeftLineX + 0.2f, false}}) {
    SCOPED_TRACE(c.startX);
    GameScene rig(EnemyWorld());
    rig.gm->SpawnLightningFromPos({c.startX, 0, 0}, 8);
    // The reference turns false once the bolt is removed, where a plain pointer would dangle.
    eng::Ref<eng::GameObject> bolt = OnlyBolt(rig);
    rig.Step();
    EXPECT_EQ(!bolt, c.goneAfterOneFrame);
  }
}

TEST(LightningScript, StandsStillOnceTheHeroHasDied) {
  GameScene rig(EnemyWorld());
  rig.gm->SpawnLightningFromPos({11, 1, 0}, 8);
  eng::GameObject* bolt = OnlyBolt(rig);
  rig.Step(5);
  rig.gm->gameOver = true;
  // Read before the next step, so even a single frame of movement after the death would show.
  const eng::Vec3 atDeath = bolt->transform().position();
  rig.Step(60);
  EXPECT_EQ(bolt->transform().position(), atDeath);
}

}  // namespace
}  // namespace Orvane
