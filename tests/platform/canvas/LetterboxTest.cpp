/*
 * Checks how a fixed canvas is fitted into a window and how window points are mapped back onto it.
 * Each case first fits the canvas with FitCanvas and compares the box, then passes that same box
 * to AreaToCanvas with one point. A point in a bar must give nothing, and any other must land
 * within the canvas. The cases sit on both sides of the box's edges, where rounding to whole
 * pixels matters.
 */
#include "canvas/Letterbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

namespace eng {
namespace {

constexpr Vec2 kCanvas{1280, 720};

struct LetterboxCase {
  int windowWidth, windowHeight;
  Letterbox expectedBox;
  Vec2 windowPoint;
  std::optional<Vec2> expectedCanvasPoint;  // nothing: the point is in a bar
};

class LetterboxMapping : public testing::TestWithParam<LetterboxCase> {};

// A coordinate as a test name spells it: 2388.5 is 2388_5.
std::string Number(float v) {
  // A stream drops trailing zeros, which std::to_string would keep as 2388.500000. The point is
  // replaced because GoogleTest does not allow it in a test name.
  std::ostringstream text;
  text << v;
  std::string s = text.str();
  std::replace(s.begin(), s.end(), '.', '_');
  return s;
}

TEST_P(LetterboxMapping, FitsTheCanvasAndMapsPointsThroughIt) {
  const LetterboxCase& c = GetParam();
  const Letterbox box = FitCanvas(kCanvas, c.windowWidth, c.windowHeight);
  EXPECT_EQ(box.x, c.expectedBox.x);
  EXPECT_EQ(box.y, c.expectedBox.y);
  EXPECT_EQ(box.width, c.expectedBox.width);
  EXPECT_EQ(box.height, c.expectedBox.height);
  EXPECT_NEAR(box.scale, c.expectedBox.scale, 1e-4);

  const std::optional<Vec2> mapped = AreaToCanvas(box, kCanvas, c.windowPoint);
  // Stops here if just one of the two has a value, so the expected point is safe to read below.
  ASSERT_EQ(mapped.has_value(), c.expectedCanvasPoint.has_value());
  if (mapped) {
    EXPECT_NEAR(mapped->x, c.expectedCanvasPoint->x, 0.01);
    EXPECT_NEAR(mapped->y, c.expectedCanvasPoint->y, 0.01);
    EXPECT_GE(mapped->x, 0);
    // The far edges are exclusive: a mapped x of 1280 would already be off the canvas.
    EXPECT_LT(mapped->x, kCanvas.x);
    EXPECT_GE(mapped->y, 0);
    EXPECT_LT(mapped->y, kCanvas.y);
  }
}

// For 800x800 the scale is the smaller of 800/1280 and 800/720, 0.625. The height is then 450 and
// the bar (800 - 450) / 2 = 175, so rows 175 to 624 belong to the canvas. At 3000x1000 the width
// 1777.8 rounds to 1778, and points map by that rounded width: 1777.5 / 1778 * 1280 = 1279.64.
// Dividing by the scale would give 1279.8.
INSTANTIATE_TEST_SUITE_P(
    WindowSizes, LetterboxMapping,
    testing::Values(
        // Same size as the canvas: no bars, points map one to one.
        LetterboxCase{1280, 720, {0, 0, 1280, 720, 1}, {0, 0}, Vec2{0, 0}},
        LetterboxCase{1280, 720, {0, 0, 1280, 720, 1}, {1279, 719}, Vec2{1279, 719}},
        // Same aspect, larger: scaled, still no bars.
        LetterboxCase{1920, 1080, {0, 0, 1920, 1080, 1.5f}, {960, 540}, Vec2{640, 360}},
        LetterboxCase{1920, 1080, {0, 0, 1920, 1080, 1.5f}, {1919, 1079}, Vec2{1279.33f, 719.33f}},
        // Square window: bars above and below.
        LetterboxCase{800, 800, {0, 175, 800, 450, 0.625f}, {400, 174}, std::nullopt},
        LetterboxCase{800, 800, {0, 175, 800, 450, 0.625f}, {400, 175}, Vec2{640, 0}},
        LetterboxCase{800, 800, {0, 175, 800, 450, 0.625f}, {0, 400}, Vec2{0, 360}},
        LetterboxCase{800, 800, {0, 175, 800, 450, 0.625f}, {400, 624}, Vec2{640, 718.4f}},
        LetterboxCase{800, 800, {0, 175, 800, 450, 0.625f}, {400, 625}, std::nullopt},
        // Very wide window: bars left and right, the box rounded to whole pixels.
        LetterboxCase{3000, 1000, {611, 0, 1778, 1000, 1000.0f / 720}, {610, 500}, std::nullopt},
        LetterboxCase{3000, 1000, {611, 0, 1778, 1000, 1000.0f / 720}, {611, 500}, Vec2{0, 360}},
        LetterboxCase{3000, 1000, {611, 0, 1778, 1000, 1000.0f / 720}, {1500, 500}, Vec2{640, 360}},
        LetterboxCase{3000, 1000, {611, 0, 1778, 1000, 1000.0f / 720}, {2388.5f, 999.5f},
                      Vec2{1279.64f, 719.64f}},
        LetterboxCase{3000, 1000, {611, 0, 1778, 1000, 1000.0f / 720}, {2389, 500}, std::nullopt}),
    [](const testing::TestParamInfo<LetterboxCase>& info) {
      const LetterboxCase& c = info.param;
      return "Window" + std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight) +
             "Point" + Number(c.windowPoint.x) + "x" + Number(c.windowPoint.y) +
             (c.expectedCanvasPoint ? "" : "InABar");
    });

TEST(Letterbox, AMinimisedWindowHasNoCanvasArea) {
  // With no width or height even the corner point is outside, and nothing may be divided by the
  // empty size.
  const Letterbox box = FitCanvas(kCanvas, 0, 0);
  EXPECT_EQ(box.width, 0);
  EXPECT_EQ(box.height, 0);
  EXPECT_FALSE(AreaToCanvas(box, kCanvas, {0, 0}).has_value());
}

}  // namespace
}  // namespace eng
