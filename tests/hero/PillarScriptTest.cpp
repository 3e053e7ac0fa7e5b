#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/AssetLibrary.h"
#include "engine/Template.h"
#include "hero/PillarScript.h"
#include "testkit/GameScene.h"

namespace Orvane {
namespace {

// The run manager's speed, its game-over flag and the line where pillars
// leave, and the hero holding his height at the origin.
struct PillarScene {
  testkit::GameScene s{testkit::HeroAlone()};
  eng::GameObject* leftLine = nullptr;

  explicit PillarScene(float leftLineX = -10) {
    leftLine = s.Object("LeftmostSky", nullptr, {leftLineX, 0, 0});
    s.scene.Activate();
    s.gm->leftmostSkyTransform = &leftLine->transform();
    s.gm->pillarSpeed = 2.0f;
  }
  eng::Ref<eng::GameObject> SpawnPillar(eng::Vec3 position) {
    eng::GameObject* pillar = s.scene.CreateObject("Pillar");
    pillar->SetTag("Pillar_Parent");
    pillar->transform().SetPosition(position);
    pillar->AddComponent<PillarScript>();
    s.scene.Activate();
    return pillar;
  }
};

TEST(PillarScript, SlidesLeftAtThePillarSpeedOfEachFrame) {
  PillarScene p;
  auto pillar = p.SpawnPillar({5, 1.5f, 0.25f});
  const float dt = p.s.scene.DeltaTime();
  p.s.Step();
  float x = 5 - 2.0f * dt;
  EXPECT_FLOAT_EQ(pillar->transform().position().x, x);
  // A new speed acts on pillars already on screen from the next frame.
  p.s.gm->pillarSpeed = 6.0f;
  p.s.Step();
  x -= 6.0f * dt;
  EXPECT_EQ(pillar->transform().position(), (eng::Vec3{x, 1.5f, 0.25f}));
}

TEST(PillarScript, StandsStillOnceTheGameIsOver) {
  PillarScene p;
  auto first = p.SpawnPillar({5, 0, 0});
  auto second = p.SpawnPillar({8, 0, 0});
  p.s.Step();
  const float x = first->transform().position().x;
  p.s.gm->gameOver = true;
  p.s.Step(30);
  EXPECT_EQ(first->transform().position().x, x);
  EXPECT_EQ(second->transform().position().x, x + 3);
}

TEST(PillarScript, RemovesItselfOnlyOncePastTheLeftLine) {
  const float speed = 2.0f;
  PillarScene p;
  const float dt = p.s.scene.DeltaTime();
  // The first step lands exactly on the line.
  p.leftLine->transform().SetPosition({0 - speed * dt, 0, 0});
  auto pillar = p.SpawnPillar({0, 0, 0});
  p.s.Step();
  ASSERT_TRUE(pillar);
  EXPECT_EQ(pillar->transform().position().x, p.leftLine->transform().position().x);
  p.s.Step();
  EXPECT_FALSE(pillar);
}


// The shipped pillar against a hero who holds his height: through the gap he
// is never hit, through the stone he is hit once and blinks on; either way
// the pillar counts once when it has gone by.
TEST(PillarScript, TheShippedPillarCountsOnceAtAnyHeight) {
  struct Case {
    const char* what;
    float pillarY;  // the hero flies at 0
    int32_t healthAfter;
  };
  const nlohmann::json world = nlohmann::json::parse(
      std::ifstream(std::filesystem::path(ORVANE_ASSET_DIR) / "scenes" / "game_world.json"), nullptr,
      true, /*ignore_comments=*/true);
  eng::Template pillar;
  for (const nlohmann::json& t : world["templates"])
    if (t["name"] == "Pillar") pillar.description = t;
  ASSERT_TRUE(pillar.description.is_object());
  pillar.name = pillar.file = "Pillar";

  for (const Case& c : {Case{"through the gap", 0, 3}, Case{"through the stone", -3.5f, 2}}) {
    SCOPED_TRACE(c.what);
    PillarScene p;
    p.s.scene.assets().SetRoot(ORVANE_ASSET_DIR);
    p.s.hero->playerHitNumBlinks = 60;  // he blinks until the pillar is gone
    p.s.scene.Instantiate(pillar, {3, c.pillarY, 0}, 0);
    p.s.Step(420);
    EXPECT_TRUE(p.s.scene.FindAllWithTag("Pillar_Parent").empty()) << "the pillar went by";
    EXPECT_EQ(p.s.gm->obstaclesPast, 1);
    EXPECT_EQ(p.s.hero->healthCurrent, c.healthAfter);
  }
}

}  // namespace
}  // namespace Orvane
