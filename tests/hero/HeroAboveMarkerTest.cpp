/*
 * Checks a marker that stands in for the hero while he is above the view: when it shows, where it
 * sits and how its colour changes. MarkerScene wires camera, hero and marker together, and HeroAt
 * moves the hero and steps one frame so that the marker can react before the test reads it.
 */
#include <gtest/gtest.h>

#include "engine/SpriteRenderer.h"
#include "hero/HeroAboveMarker.h"
#include "testkit/GameScene.h"

namespace Orvane {
namespace {

// The view's top edge is at 5.5: the camera sits half a unit up, as in a shake.
struct MarkerScene {
  testkit::GameScene s{{.hero = testkit::Hero::Standing}};
  eng::SpriteRenderer* drawn = nullptr;
  HeroAboveMarker* marker = nullptr;

  MarkerScene() {
    eng::GameObject* camera = s.Object("Camera", nullptr, {0, 0.5f, -10});
    // The orthographic size is half the view's height, so the top edge is 0.5 + 5 = 5.5.
    camera->AddComponent<eng::Camera>()->orthographicSize = 5;
    eng::GameObject* object = s.Object("Marker");
    drawn = object->AddComponent<eng::SpriteRenderer>();
    marker = object->AddComponent<HeroAboveMarker>();
    marker->hero = &s.hero->gameObject();
    marker->view = camera;
    marker->edgeInset = 0.4f;
    marker->warningHeight = 1.0f;
    marker->warningColor = {1, 0, 0, 1};
    // Activation comes last, once the marker has its hero, view and settings.
    s.scene.Activate();
  }
  void HeroAt(float x, float y) {
    s.hero->transform().SetPosition({x, y, 0});
    s.Step();
  }
};

TEST(HeroAboveMarker, ShowsOnTheTopEdgeLevelWithTheHeroOnlyWhileHeIsAboveIt) {
  MarkerScene m;
  m.HeroAt(2, 5.4f);
  EXPECT_FALSE(m.drawn->enabled()) << "he is still in view";

  m.HeroAt(2, 5.75f);
  ASSERT_TRUE(m.drawn->enabled());
  EXPECT_FLOAT_EQ(m.marker->transform().position().x, 2);
  // The edge at 5.5 less the inset of 0.4.
  EXPECT_FLOAT_EQ(m.marker->transform().position().y, 5.1f);
  // A quarter of the way to all warning.
  EXPECT_NEAR(m.drawn->color.g, 0.75f, 1e-5f);

  m.HeroAt(-3, 9);
  EXPECT_FLOAT_EQ(m.marker->transform().position().x, -3);
  // At 3.5 above the edge he is far past the warning height of 1, and the colour stops at full
  // warning.
  EXPECT_EQ(m.drawn->color, (eng::Color{1, 0, 0, 1}));

  m.HeroAt(-3, 2);
  EXPECT_FALSE(m.drawn->enabled());
}

}  // namespace
}  // namespace Orvane
