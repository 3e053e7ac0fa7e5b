#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "engine/Scene.h"
#include "engine/Timing.h"

namespace eng {
namespace {

constexpr float kTwoPi = 6.2831855f;

// The game time of a frame, as the scene's clock reckons it.
double TimeOf(uint64_t frame) { return static_cast<double>(frame) * Scene::kFrameSeconds; }

TEST(ElapsedReaches, AFloatDurationEndsOnItsFrameFromAnyStart) {
  struct Case {
    float duration;
    uint64_t frames;
  };
  const Case cases[] = {{0.1f, 6}, {0.2f, 12}, {0.35f, 21}, {1.7f, 102}, {5.05f, 303}};
  for (const Case& c : cases)
    for (uint64_t start = 0; start < 20000; start += 7) {
      SCOPED_TRACE(std::to_string(c.duration) + " s from frame " + std::to_string(start));
      EXPECT_FALSE(ElapsedReaches(TimeOf(start + c.frames - 1) - TimeOf(start), c.duration));
      EXPECT_TRUE(ElapsedReaches(TimeOf(start + c.frames) - TimeOf(start), c.duration));
    }
}

struct PhaseCase {
  std::string name;
  uint64_t frames;  // elapsed, in frames
  float duration;
  PhaseEnd end;
  float t;
  bool done;
};

void PrintTo(const PhaseCase& c, std::ostream* out) { *out << c.name; }

class PhaseAtTest : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(PhaseAtTest, GivesTheShareAndTheFrameItIsOver) {
  const PhaseCase& c = GetParam();
  // Counted from a late frame, where frame times round the most.
  const uint64_t start = 123457;
  const PhaseProgress p = PhaseAt(TimeOf(start + c.frames) - TimeOf(start), c.duration, c.end);
  EXPECT_NEAR(p.t, c.t, 1e-6f);
  EXPECT_EQ(p.done, c.done);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhaseAtTest,
    ::testing::Values(PhaseCase{"HalfWay", 15, 0.5f, PhaseEnd::AtEnd, 0.5f, false},
                      PhaseCase{"OverOnTheLastFrame", 30, 0.5f, PhaseEnd::AtEnd, 1, true},
                      PhaseCase{"NoLengthIsOverAtOnce", 0, 0, PhaseEnd::AtEnd, 1, true},
                      PhaseCase{"NoLengthIsOverAtOnceInDouble", 0, 0, PhaseEnd::AtEndInDouble, 1, true},
                      PhaseCase{"NoLengthIsOverAtOncePastEnd", 0, 0, PhaseEnd::PastEnd, 1, true},
                      PhaseCase{"NegativeLengthIsNoLength", 3, -1, PhaseEnd::AtEndInDouble, 1, true},
                      // 0.1f is a hair more than 6 frames: the float t already shows 1.
                      PhaseCase{"FloatShowingOneIsOver", 6, 0.1f, PhaseEnd::AtEnd, 1, true},
                      PhaseCase{"InDoubleShowsOneAndGoesOn", 6, 0.1f, PhaseEnd::AtEndInDouble, 1, false},
                      PhaseCase{"InDoubleOverOnTheNextFrame", 7, 0.1f, PhaseEnd::AtEndInDouble, 1, true},
                      PhaseCase{"PastEndShowsTheEndForAFrame", 30, 0.5f, PhaseEnd::PastEnd, 1, false},
                      PhaseCase{"PastEndOverAfterIt", 31, 0.5f, PhaseEnd::PastEnd, 1, true}),
    [](const auto& info) { return info.param.name; });

TEST(AdvanceFloatAngle, StaysWithinOneTurn) {
  struct Case {
    float phase, step, expected;
  };
  const Case cases[] = {
      {0, 1, 1},
      {kTwoPi, 0, kTwoPi},  // exactly one turn is kept, not folded to 0
      {0, kTwoPi, kTwoPi},
      {0, 2 * kTwoPi, kTwoPi},
      {6.0f, 1.0f, 7.0f - kTwoPi},
      {1.0f, 3 * kTwoPi, 1.0f},  // several turns in one step
  };
  for (const Case& c : cases) {
    const float after = AdvanceFloatAngle(c.phase, c.step);
    EXPECT_NEAR(after, c.expected, 1e-5f) << c.phase << " + " << c.step;
    EXPECT_LE(after, kTwoPi);
    EXPECT_GT(after, 0.0f);
  }
}

// Taking a turn off at a time never ends once the step dwarfs a turn.
TEST(AdvanceFloatAngle, AHugeStepEndsWithinOneTurn) {
  for (const float step : {1e9f, 1e30f, FLT_MAX}) {
    const float after = AdvanceFloatAngle(1, step);
    EXPECT_LE(after, kTwoPi) << step;
    EXPECT_GT(after, 0.0f) << step;
  }
}

}  // namespace
}  // namespace eng
