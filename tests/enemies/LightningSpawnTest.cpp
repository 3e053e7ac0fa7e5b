/*
 * Spawns a hundred bolts per case and sorts them by height into those aimed at the hero and those
 * placed at random. No frame is stepped before the count, so the bolts are still at their starting
 * heights.
 */
#include <gtest/gtest.h>

#include "enemies/LightningScript.h"
#include "testkit/GameScene.h"

namespace Orvane {
namespace {

using testkit::EnemyMarkers;
using testkit::EnemyWorld;
using testkit::GameScene;

// The hero flies above the random band, so a bolt's height tells which way
// it was placed.
constexpr float kHeroY = 10;

TEST(RunManagerLightning, MixedBoltsAimAtTheHeroByTheClampedPercentage) {
  struct Case {
    int32_t percent;
    int32_t storedBack;
    int atHeroOf100Min;
    int atHeroOf100Max;
  };
  // 130 is stored as 100 and -5 as 0, which leaves nothing to chance. At 30 per cent about 30 hits
  // are expected with a standard deviation near 4.6, so 15 to 45 allows over three deviations
  // either way.
  for (const Case c : {Case{130, 100, 100, 100}, Case{-5, 0, 0, 0}, Case{30, 30, 15, 45}}) {
    SCOPED_TRACE(c.percent);
    GameScene rig(EnemyWorld());
    rig.hero->transform().SetPosition({0, kHeroY, 0});
    rig.gm->lightningTargetPlayerPerc = c.percent;
    for (int i = 0; i < 100; ++i) rig.gm->SpawnLightningRandomAndAtPlayer(6);
    EXPECT_EQ(rig.gm->lightningTargetPlayerPerc, c.storedBack);
    EXPECT_EQ(rig.gm->obstaclesSpawned, 100);
    int atHero = 0;
    for (eng::GameObject* bolt : rig.Bolts()) {
      const float y = bolt->transform().position().y;
      if (y == kHeroY) {
        ++atHero;
      } else {
        EXPECT_GE(y, EnemyMarkers::kLightningBottomY);
        EXPECT_LE(y, EnemyMarkers::kLightningTopY);
      }
      EXPECT_FLOAT_EQ(bolt->GetComponent<LightningScript>()->speed, 6);
    }
    EXPECT_GE(atHero, c.atHeroOf100Min);
    EXPECT_LE(atHero, c.atHeroOf100Max);
  }
}

}  // namespace
}  // namespace Orvane
