/*
 * Checks Slerp against hand-worked results: the direction turns evenly from one vector to the
 * other while the length changes linearly, and t is clamped to the range 0 to 1. A table covers
 * regular, parallel and zero inputs; separate tests cover opposite vectors and the arc between two
 * points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Math.h"

namespace eng {
namespace {

TEST(SlerpTest, TurnsAtAConstantRateWhileTheLengthChangesLinearly) {
  const float r = std::sqrt(0.5f);
  struct Case {
    const char* what;
    Vec3 a, b;
    float t;
    Vec3 expected;
  };
  // A third of a quarter turn is 30 degrees, and at length 2 that gives (2 cos 30, 2 sin 30),
  // about (1.732, 1). Half way between lengths 1 and 2 the length is 1.5 at 45 degrees, so x and y
  // are both 1.5r.
  const Case cases[] = {
      {"quarter turn, half way", {1, 0, 0}, {0, 2, 0}, 0.5f, {1.5f * r, 1.5f * r, 0}},
      {"quarter turn, a third", {2, 0, 0}, {0, 2, 0}, 1 / 3.0f, {2 * std::sqrt(3.0f) / 2, 1, 0}},
      {"turn out of the xy plane", {0, 0, 1}, {0, 1, 0}, 0.5f, {0, r, r}},
      {"start", {1, 0, 0}, {0, 2, 0}, 0, {1, 0, 0}},
      {"end", {1, 0, 0}, {0, 2, 0}, 1, {0, 2, 0}},
      {"t below 0 is the start", {1, 0, 0}, {0, 2, 0}, -1, {1, 0, 0}},
      {"t above 1 is the end", {1, 0, 0}, {0, 2, 0}, 3, {0, 2, 0}},
      {"same direction is a straight line", {1, 1, 0}, {3, 3, 0}, 0.25f, {1.5f, 1.5f, 0}},
      // Normalising these two rounds differently; they must still count as parallel.
      {"same direction off the axes", {1, 1, 1}, {2, 2, 2}, 0.5f, {1.5f, 1.5f, 1.5f}},
      {"from zero is a straight line", {0, 0, 0}, {4, 2, 0}, 0.5f, {2, 1, 0}},
      {"to zero is a straight line", {4, 2, 0}, {0, 0, 0}, 0.25f, {3, 1.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Vec3 v = Slerp(c.a, c.b, c.t);
    EXPECT_NEAR(v.x, c.expected.x, 1e-6f);
    EXPECT_NEAR(v.y, c.expected.y, 1e-6f);
    EXPECT_NEAR(v.z, c.expected.z, 1e-6f);
  }
}

TEST(SlerpTest, OppositeVectorsSwingThroughAPerpendicular) {
  const Vec3 half = Slerp({2, 0, 0}, {-4, 0, 0}, 0.5f);
  // At 180 degrees many perpendiculars are equally valid, so only the length, (2 + 4) / 2 = 3, and
  // the zero x are checked.
  EXPECT_NEAR(half.Length(), 3, 1e-5f);
  EXPECT_NEAR(half.x, 0, 1e-5f);
}

TEST(SlerpTest, AMoveBetweenPointsOffOneRayFollowsAnArc) {
  // Half way between (1, 1) and (-1, 1) the straight line passes (0, 1); the
  // arc keeps the length and passes (0, sqrt 2).
  const Vec3 half = Slerp({1, 1, 0}, {-1, 1, 0}, 0.5f);
  EXPECT_NEAR(half.x, 0, 1e-5f);
  EXPECT_NEAR(half.y, std::sqrt(2.0f), 1e-5f);
}

}  // namespace
}  // namespace eng
