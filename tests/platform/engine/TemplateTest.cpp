/*
 * Checks that copies of a scene template are independent: references to parts inside the template
 * must point into the new copy, while a reference to an object outside it leads to that scene
 * object. The fixture loads and activates a scene with a nest and a harpy template; the tests make
 * copies, compare their links with their own children, and remove one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Links.h"
#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneBuilder.h"
#include "testkit/TempFolder.h"

namespace eng {
namespace {

using ::testing::ElementsAre;
using testkit::Links;
using testkit::TempFolder;

// The harpy's root points at its own beak, body collider and parts; the nest
// in the scene spawns harpies and the harpies watch the nest.
constexpr const char* kScene = R"({
  "templates": [{
    "name": "Harpy", "position": [7, 7], "rotation": 45,
    "components": [{"type": "TestLinks", "muzzle": "Beak", "hitbox": "Body",
                    "parts": ["Beak", "Body", "Wing"], "target": "Nest"}],
    "children": [
      {"name": "Beak", "position": [1, 0]},
      {"name": "Body", "components": [{"type": "CircleCollider", "radius": 0.4}]},
      {"name": "Wing", "position": [0, 0.5]}
    ]
  }],
  "objects": [{"name": "Nest", "components": [{"type": "TestLinks", "spawns": "Harpy"}]}]
})";

class TemplateTest : public ::testing::Test {
 protected:
  TemplateTest() {
    // Component types must be registered before the load, which looks them up by the names in the
    // JSON.
    RegisterEngineComponents();
    ComponentRegistry::Instance().Add<Links>();
    LoadSceneFile(scene, folder.Write("scenes/nest.json", kScene));
    scene.Activate();
  }

  TempFolder folder;
  Scene scene;
};

// A failed ASSERT leaves only this helper, which must return void for that; the calling test goes
// on.
void ExpectPointsInto(GameObject* copy) {
  const auto* links = copy->GetComponent<Links>();
  ASSERT_NE(links, nullptr);
  GameObject* beak = copy->FindChild("Beak");
  GameObject* body = copy->FindChild("Body");
  GameObject* wing = copy->FindChild("Wing");
  ASSERT_TRUE(beak && body && wing);
  // The JSON gives plain names for three kinds of reference: muzzle becomes the child's transform,
  // hitbox its collider, and parts the objects themselves.
  EXPECT_EQ(links->muzzle.Get(), &beak->transform());
  EXPECT_EQ(links->hitbox.Get(), body->GetComponent<CircleCollider>());
  ASSERT_EQ(links->parts.size(), 3u);
  EXPECT_EQ(links->parts[0].Get(), beak);
  EXPECT_EQ(links->parts[1].Get(), body);
  EXPECT_EQ(links->parts[2].Get(), wing);
}

TEST_F(TemplateTest, EachCopyPointsIntoItselfAndIsPlacedWhereAsked) {
  const auto* nest = scene.Find("Nest")->GetComponent<Links>();
  ASSERT_NE(nest->spawns, nullptr);
  EXPECT_EQ(nest->spawns, scene.FindTemplate("Harpy"));
  EXPECT_EQ(scene.objects().size(), 1u) << "the load's trial copy of the template must be gone";

  GameObject* first = scene.Instantiate(*nest->spawns, {3, 4, 0}, 90);
  GameObject* second = scene.Instantiate(*nest->spawns, {-2, 1, 0}, 0);
  ExpectPointsInto(first);
  ExpectPointsInto(second);
  EXPECT_EQ(first->GetComponent<Links>()->target.Get(), scene.Find("Nest"));

  // The requested place replaces the template's own position (7, 7) and rotation 45.
  const Vec3 firstPlace = first->transform().position();
  EXPECT_FLOAT_EQ(firstPlace.x, 3);
  EXPECT_FLOAT_EQ(firstPlace.y, 4);
  EXPECT_FLOAT_EQ(first->transform().rotation(), 90);
  const Vec3 firstBeak = first->FindChild("Beak")->transform().position();
  // The beak sits at local (1, 0). Turned by 90 degrees that is (0, 1), and added to (3, 4) it
  // gives (3, 5). The unturned copy has (-2, 1) + (1, 0) = (-1, 1).
  EXPECT_NEAR(firstBeak.x, 3, 1e-5);
  EXPECT_NEAR(firstBeak.y, 5, 1e-5);
  const Vec3 secondBeak = second->FindChild("Beak")->transform().position();
  EXPECT_NEAR(secondBeak.x, -1, 1e-5);
  EXPECT_NEAR(secondBeak.y, 1, 1e-5);
  EXPECT_FLOAT_EQ(second->transform().rotation(), 0);
}

TEST_F(TemplateTest, CopiesOutliveEachOther) {
  const Template& harpy = *scene.FindTemplate("Harpy");
  GameObject* first = scene.Instantiate(harpy, {}, 0);
  GameObject* second = scene.Instantiate(harpy, {}, 0);
  scene.Remove(first);
  // Removal takes effect by the end of a frame, so one step is needed; first must not be used
  // afterwards.
  scene.Step(FrameInput{});
  ExpectPointsInto(second);
  // The nest, plus the second harpy's root and its three children.
  EXPECT_EQ(scene.objects().size(), 1u + 4u);
}

}  // namespace
}  // namespace eng
