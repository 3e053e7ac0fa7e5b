#include <gtest/gtest.h>

#include "hero/HeroTestScene.h"
#include "hero/PillarScript.h"

namespace Orvane {
namespace {

struct PillarScene {
  HeroTestScene s;
  eng::GameObject* leftLine = nullptr;

  explicit PillarScene(float leftLineX = -10) {
    leftLine = s.scene.CreateObject("LeftmostSky");
    leftLine->transform().SetPosition({leftLineX, 0, 0});
    s.scene.Activate();
    s.manager->leftmostSkyTransform = &leftLine->transform();
    s.manager->pillarSpeed = 2.0f;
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
  p.s.manager->pillarSpeed = 6.0f;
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
  p.s.manager->gameOver = true;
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

}  // namespace
}  // namespace Orvane
