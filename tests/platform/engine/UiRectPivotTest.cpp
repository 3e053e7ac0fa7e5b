#include <gtest/gtest.h>

#include <string>

#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/Ui.h"

namespace eng {
namespace {

struct PivotCase {
  std::string name;
  Vec2 pivot;
  Vec2 center;  // canvas px of 1280x720, origin top-left
};

class UiRectPivot : public testing::TestWithParam<PivotCase> {};

// A 100x20 rectangle at (10, 30) from the canvas centre, its parent scaled
// by 2: the pivot says which of its points sits there.
TEST_P(UiRectPivot, PlacesThePivotAtTheObjectsPosition) {
  Scene scene;
  GameObject* parent = scene.CreateObject("Hud");
  parent->transform().SetLocalScale({2, 2, 1});
  GameObject* bar = scene.CreateObject("Bar", parent);
  bar->transform().SetLocalPosition({5, 15, 0});
  UiRect* rect = bar->AddComponent<UiRect>();
  rect->size = {100, 20};
  rect->pivot = GetParam().pivot;
  const CanvasBox box = ScreenBoxOf(*rect);
  EXPECT_FLOAT_EQ(box.center.x, GetParam().center.x);
  EXPECT_FLOAT_EQ(box.center.y, GetParam().center.y);
  EXPECT_FLOAT_EQ(box.size.x, 200);
  EXPECT_FLOAT_EQ(box.size.y, 40);
}

INSTANTIATE_TEST_SUITE_P(
    Pivots, UiRectPivot,
    testing::Values(PivotCase{"Centre", {0.5f, 0.5f}, {650, 330}},
                    PivotCase{"LeftEnd", {0, 0.5f}, {750, 330}},
                    PivotCase{"TopRight", {1, 1}, {550, 350}}),
    [](const testing::TestParamInfo<PivotCase>& info) { return info.param.name; });

}  // namespace
}  // namespace eng
