// What the pilot sees of the hazards: which objects count, and how each one
// is judged by its last frames of flight.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Tags.h"
#include "core/pilot/HazardWatch.h"
#include "engine/Collider.h"
#include "engine/Scene.h"

namespace Orvane::pilot {
namespace {

eng::GameObject* Box(eng::Scene& scene, std::string_view tag, eng::Vec3 at, bool enabled = true) {
  eng::GameObject* o = scene.CreateObject(std::string(tag));
  o->SetTag(std::string(tag));
  o->transform().SetPosition(at);
  auto* box = o->AddComponent<eng::BoxCollider>();
  box->size = {2, 0.4f};
  scene.Activate();
  box->SetEnabled(enabled);
  return o;
}

TEST(HazardWatch, SeesWhatHurtsAndTheEdgesOfTheFieldAsDeadly) {
  eng::Scene scene;
  const eng::GameObject* bolt = Box(scene, tags::kLightning, {3, 1, 0});
  Box(scene, tags::kOutOfBounds, {0, 6, 0});
  // A swipe at rest, a scoring zone and a harpy not yet shown hurt nobody.
  Box(scene, tags::kChimeraSwipe, {0, 0, 0}, false);
  Box(scene, tags::kScored, {0, 0, 0});
  Box(scene, tags::kHarpy, {0, 0, 0})->SetActive(false);

  HazardWatch watch;
  const auto& seen = watch.Look(scene);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].object, bolt);
  EXPECT_FALSE(seen[0].deadly);
  EXPECT_FLOAT_EQ(seen[0].min.x, 2);
  EXPECT_FLOAT_EQ(seen[0].max.y, 1.2f);
  EXPECT_TRUE(seen[1].deadly);
}

TEST(HazardWatch, JudgesAHazardByItsLastFramesAndForgetsThemAfterAJump) {
  eng::Scene scene;
  eng::GameObject* bolt = Box(scene, tags::kLightning, {8, 0, 0});
  HazardWatch watch;
  EXPECT_EQ(watch.Look(scene)[0].minVelocity.x, 0) << "one sighting shows no flight";

  const float dt = scene.DeltaTime();
  const eng::Vec3 perFrame{-8 * dt, 2 * dt, 0};
  Hazard flying;
  for (int frame = 0; frame < 6; ++frame) {
    bolt->transform().SetPosition(bolt->transform().position() + perFrame);
    flying = watch.Look(scene)[0];
  }
  EXPECT_NEAR(flying.minVelocity.x, -8, 1e-3f);
  EXPECT_NEAR(flying.maxVelocity.y, 2, 1e-3f);
  EXPECT_NEAR(flying.MaxAt(0.5f).x, flying.max.x - 4, 1e-3f);

  // Put somewhere else at once, as the chimera's swipe is: nothing before
  // the jump says where it goes next.
  bolt->transform().SetPosition({-3, 4, 0});
  EXPECT_EQ(watch.Look(scene)[0].minVelocity.x, 0);
  EXPECT_EQ(watch.Look(scene)[0].minVelocity.y, 0);
}

// A pilot that decides for a later moment sees each hazard where it will be
// then, still moving and gathering speed as it did; one gone by then is not
// there at all, and one yet to come is that much nearer.
TEST(HazardWatch, MovesHazardsOnToALaterMoment) {
  Hazard falling;
  falling.min = {0, 0};
  falling.max = {1, 1};
  falling.minVelocity = falling.maxVelocity = {-2, 1};
  falling.rise = -4;
  Hazard coming = falling;
  coming.from = 0.8f;
  coming.until = 2.0f;
  Hazard passing = falling;
  passing.until = 0.3f;
  std::vector<Hazard> hazards = {falling, coming, passing};

  MoveOn(hazards, 0.5f);
  ASSERT_EQ(hazards.size(), 2u);
  const Hazard& later = hazards[0];
  EXPECT_FLOAT_EQ(later.min.x, -1.0f);
  EXPECT_FLOAT_EQ(later.min.y, 0.5f - 0.5f);  // 1 * 0.5 - 4 * 0.5^2 / 2
  EXPECT_FLOAT_EQ(later.max.y, 1.0f);
  EXPECT_FLOAT_EQ(later.minVelocity.y, -1.0f);
  EXPECT_EQ(later.until, Hazard::kForever);
  // Its flight from there is the rest of the one it was on.
  EXPECT_FLOAT_EQ(later.MinAt(0.5f).y, falling.MinAt(1.0f).y);
  EXPECT_FLOAT_EQ(hazards[1].from, 0.3f);
  EXPECT_FLOAT_EQ(hazards[1].until, 1.5f);
}

}  // namespace
}  // namespace Orvane::pilot
