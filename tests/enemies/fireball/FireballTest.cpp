#include "enemies/fireball/Fireball.h"

#include <gtest/gtest.h>

#include "enemies/fireball/FireTestScene.h"
#include "testkit/GameScene.h"

namespace Orvane {
namespace {

struct AimCase {
  const char* name;
  eng::Vec3 from;
  eng::Vec3 step;  // expected movement per frame, the hero standing at the origin
  float degrees;   // expected turn of the picture, drawn pointing left
};

class FireballAim : public ::testing::TestWithParam<AimCase> {};

TEST_P(FireballAim, AimsOnceAtTheHeroThenKeepsItsLineAndItsStepPerFrame) {
  const AimCase& c = GetParam();
  FireTestScene s;
  eng::GameObject* fireball = s.Shoot(c.from);
  eng::Transform& t = fireball->transform();
  EXPECT_NEAR(t.rotation(), c.degrees, 1e-3);

  // However the hero moves afterwards, the fireball flies on along its line.
  s.rig.hero->transform().SetPosition({0, 3, 0});
  s.Step(10);
  const eng::Vec3 at = t.position();
  EXPECT_NEAR(at.x, c.from.x + 10 * c.step.x, 1e-4);
  EXPECT_NEAR(at.y, c.from.y + 10 * c.step.y, 1e-4);
  EXPECT_NEAR(t.rotation(), c.degrees, 1e-3);
}

// Speed 0.2 per frame: a 3-4-5 triangle gives steps of 0.16 and 0.12.
INSTANTIATE_TEST_SUITE_P(
    Fireball, FireballAim,
    ::testing::Values(AimCase{"StraightLeft", {5, 0, 0}, {-0.2f, 0, 0}, 0},
                      AimCase{"DownOntoHim", {4, 3, 0}, {-0.16f, -0.12f, 0}, 36.8699f},
                      AimCase{"UpOntoHim", {4, -3, 0}, {-0.16f, 0.12f, 0}, -36.8699f},
                      // Made right on him it has no direction: it goes left, not nowhere.
                      AimCase{"OnTopOfHim", {0, 0, 0}, {-0.2f, 0, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Fireball, RemovesItselfOnlyOncePastTheLeftEdge) {
  FireTestScene s;
  // Left line at -10: from x = 1 in steps of 0.2, x is -10 after 55 frames
  // and past it after 56.
  s.Shoot({1, 0, 0});
  s.Step(55);
  EXPECT_EQ(s.Fireballs().size(), 1u);
  s.Step();
  EXPECT_TRUE(s.Fireballs().empty());

  // One with the hero to its right flies right and never leaves by itself.
  s.Shoot({-3, 0, 0});
  s.Step(600);
  ASSERT_EQ(s.Fireballs().size(), 1u);
  EXPECT_GT(s.Fireballs()[0]->transform().position().x, 100);
}

TEST(Fireball, StandsStillOnceTheHeroHasDied) {
  FireTestScene s;
  eng::GameObject* fireball = s.Shoot({5, 0, 0});
  s.Step(3);
  s.rig.gm->gameOver = true;
  const eng::Vec3 at = fireball->transform().position();
  s.Step(30);
  EXPECT_EQ(fireball->transform().position(), at);
}

// The game's own fireball against the hero: whatever its aim and whichever
// way he dodges, once it has gone by he has been credited with it exactly
// once, and hurt only if it met him.
struct PassCase {
  const char* name;
  eng::Vec3 from;
  float heroMovesTo;  // his height from the moment it is thrown
  int healthLost;
};

class FireballPass : public ::testing::TestWithParam<PassCase> {};

TEST_P(FireballPass, CreditsTheHeroOnceWhetherItHitsOrNot) {
  const PassCase& c = GetParam();
  testkit::GameScene s(testkit::HeroAlone([](PlayerScript& hero) { hero.playerHitNumBlinks = 1; }));
  s.gm->leftmostSkyTransform = s.Marker("LeftmostSky", {-20, 0, 0});
  s.LoadGameFile("game_fireball.json");
  s.scene.Activate();

  s.scene.Instantiate(*s.scene.FindTemplate("Fireball"), c.from, 0);
  s.hero->transform().SetPosition({0, c.heroMovesTo, 0});
  s.Step(300);
  EXPECT_EQ(s.gm->obstaclesPast, 1);
  EXPECT_EQ(s.hero->healthMax - s.hero->healthCurrent, c.healthLost);
}

INSTANTIATE_TEST_SUITE_P(
    Fireball, FireballPass,
    ::testing::Values(PassCase{"StraightAtHim", {8, 0, 0}, 0, 1},
                      PassCase{"StraightAndHeClimbs", {8, 0, 0}, 2.5f, 0},
                      PassCase{"SteeplyDownAndHeDives", {6, 4.5f, 0}, -3, 0},
                      PassCase{"SteeplyUpAndHeStays", {6, -4.5f, 0}, 0, 1},
                      PassCase{"FromBelowAndHeClimbs", {8, -3, 0}, 3, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvane
