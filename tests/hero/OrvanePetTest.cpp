/*
 * Checks how the pet follows the hero: sideways it keeps level in the same frame, while in height
 * and depth it eases towards him. PetScene places both and activates the scene; the tests then
 * move the hero, step frames and compare positions.
 */
#include <gtest/gtest.h>

#include "hero/OrvanePet.h"
#include "hero/PlayerScript.h"
#include "testkit/GameScene.h"

namespace Orvane {
namespace {

// The hero stands still, so only the test moves him.
struct PetScene {
  testkit::GameScene s{{.hero = testkit::Hero::Standing}};
  OrvanePet* pet = nullptr;

  explicit PetScene(eng::Vec3 petOffset, eng::Vec3 heroAt = {}) {
    s.hero->transform().SetPosition(heroAt);
    // The pet is created well away from the hero, so a correct start position can only come from
    // its own code.
    eng::GameObject* object = s.Object("Pet", nullptr, {-7, 7, 0});
    pet = object->AddComponent<OrvanePet>();
    pet->petOffset = petOffset;
    s.scene.Activate();
  }
  eng::Vec3 PetPosition() const { return pet->transform().position(); }
};

void ExpectNear(eng::Vec3 actual, eng::Vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(OrvanePet, StartsBesideTheHero) {
  PetScene p({0.5f, 0.1f, 0}, {2, 3, 0});
  ExpectNear(p.PetPosition(), {2.5f, 3.1f, 0}, 1e-6f);
}

TEST(OrvanePet, SettlesTenOffsetsFromAHeroAtRest) {
  PetScene p({0, 0.1f, 0.05f});
  // The first frame closes a tenth of the gap, then adds the offset once more.
  p.s.Step();
  ExpectNear(p.PetPosition(), {0, 0.1f * 0.9f + 0.1f, 0.05f * 0.9f + 0.05f}, 1e-6f);
  // The pet rests where the tenth it loses equals the offset it gains: y = 0.9y + 0.1 gives 1.0,
  // and z = 0.9z + 0.05 gives 0.5.
  p.s.Step(300);
  ExpectNear(p.PetPosition(), {0, 1.0f, 0.5f}, 1e-4f);
}

TEST(OrvanePet, KeepsLevelWithTheHeroSidewaysInTheSameFrame) {
  PetScene p({0.5f, 0, 0});
  for (float x : {1.0f, 3.0f, -2.0f}) {
    p.s.hero->transform().SetPosition({x, 0, 0});
    p.s.Step();
    ExpectNear(p.PetPosition(), {x + 0.5f, 0, 0}, 1e-6f);
  }
}

TEST(OrvanePet, TrailsTheHeroUpAndDown) {
  PetScene p({0, 0, 0});
  p.s.hero->transform().SetPosition({0, 1, 0});
  p.s.Step();
  EXPECT_NEAR(p.PetPosition().y, 0.1f, 1e-6f);
  p.s.Step();
  // A tenth of the remaining gap is closed: 0.1 + 0.1 * (1 - 0.1) = 0.19.
  EXPECT_NEAR(p.PetPosition().y, 0.19f, 1e-6f);
}

TEST(OrvanePet, ResetPutsThePetExactlyBesideTheHero) {
  PetScene p({0.5f, 0.1f, 0});
  p.s.Step(50);
  p.s.hero->transform().SetPosition({4, -1, 0});
  p.pet->transform().SetPosition({30, 30, 30});
  p.pet->ResetPet();
  EXPECT_EQ(p.PetPosition(), (eng::Vec3{4.5f, -0.9f, 0}));
}

}  // namespace
}  // namespace Orvane
