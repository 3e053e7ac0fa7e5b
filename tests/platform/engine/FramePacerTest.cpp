/*
 * Checks how many 60 Hz game frames FramePacer says are due at each wake of a loop. The tests pass
 * clock readings in as numbers, so ten minutes are simulated without waiting. Start sets the
 * moment from which time is counted, and FramesDue then takes the current reading.
 */
#include "engine/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

namespace eng {
namespace {

constexpr double kGameFrame = 1.0 / 60.0;
constexpr double kTenMinutes = 600.0;

struct Display {
  const char* name;
  double refreshHz;  // unused without vsync
  bool vsync;
  int fewestFramesPerWake;
  int mostFramesPerWake;
};

struct PacedRun {
  int64_t frames = 0;
  double wallSeconds = 0.0;
  int fewestFramesPerWake = 1 << 30;
  int mostFramesPerWake = 0;

  void Record(int due) {
    frames += due;
    fewestFramesPerWake = std::min(fewestFramesPerWake, due);
    mostFramesPerWake = std::max(mostFramesPerWake, due);
  }
};

// With vsync the loop wakes once per refresh, each wake a little off the true
// refresh instant; without it the loop sleeps as told and oversleeps.
PacedRun Simulate(const Display& display, double seconds) {
  std::mt19937 random(20240611);
  FramePacer pacer;
  PacedRun run;
  if (display.vsync) {
    std::uniform_real_distribution<double> jitter(-0.0003, 0.0003);
    const double start = jitter(random);
    pacer.Start(start);
    const auto refreshes = static_cast<int64_t>(seconds * display.refreshHz);
    double now = start;
    for (int64_t refresh = 1; refresh <= refreshes; ++refresh) {
      // Worked out from the refresh number instead of adding up steps, so neither rounding nor
      // jitter piles up.
      now = static_cast<double>(refresh) / display.refreshHz + jitter(random);
      run.Record(pacer.FramesDue(now));
    }
    run.wallSeconds = now - start;
  } else {
    std::uniform_real_distribution<double> oversleep(0.0, 0.0015);
    double now = 0.0;
    pacer.Start(now);
    while (now < seconds) {
      now += pacer.SecondsUntilNextFrame(now) + oversleep(random);
      run.Record(pacer.FramesDue(now));
    }
    run.wallSeconds = now;
  }
  return run;
}

class FramePacerDisplayTest : public ::testing::TestWithParam<Display> {};

TEST_P(FramePacerDisplayTest, GameTimeFollowsWallTimeForTenMinutes) {
  const Display& display = GetParam();
  const PacedRun run = Simulate(display, kTenMinutes);

  // Ten minutes are about 36000 frames, and the total may be off by one frame at most.
  EXPECT_NEAR(static_cast<double>(run.frames), 60.0 * run.wallSeconds, 1.0);
  EXPECT_GE(run.fewestFramesPerWake, display.fewestFramesPerWake);
  EXPECT_LE(run.mostFramesPerWake, display.mostFramesPerWake);
}

// At 50 Hz a refresh lasts 1.2 game frames, so a wake owes one or two; at 144 Hz it lasts about
// 0.42, so none or one. At 60 Hz the jitter must not turn one frame per wake into none and then
// two.
INSTANTIATE_TEST_SUITE_P(
    Displays, FramePacerDisplayTest,
    ::testing::Values(Display{"Vsync50Hz", 50.0, true, 1, 2},
                      Display{"Vsync59_94Hz", 59.94, true, 1, 2},
                      Display{"Vsync60Hz", 60.0, true, 1, 1},
                      Display{"Vsync120Hz", 120.0, true, 0, 1},
                      Display{"Vsync144Hz", 144.0, true, 0, 1},
                      Display{"NoVsync", 0.0, false, 1, 1}),
    [](const ::testing::TestParamInfo<Display>& info) { return std::string(info.param.name); });

// The second argument allows 0.25 seconds of backlog, which is 15 frames at 60 Hz. The stall of 5
// seconds is worth 300 frames; the rest is dropped and must not leak into the 600 refreshes that
// follow.
TEST(FramePacerTest, StallRunsAtMostTheBacklogThenKeepsOneFramePerRefresh) {
  FramePacer pacer(60.0, 0.25);
  pacer.Start(0.0);
  for (int refresh = 1; refresh <= 60; ++refresh) ASSERT_EQ(pacer.FramesDue(refresh * kGameFrame), 1);

  const double afterStall = 1.0 + 5.0;
  const int caughtUp = pacer.FramesDue(afterStall);
  EXPECT_GE(caughtUp, 1);
  EXPECT_LE(caughtUp, 15);

  for (int refresh = 1; refresh <= 600; ++refresh) {
    ASSERT_EQ(pacer.FramesDue(afterStall + refresh * kGameFrame), 1) << "refresh " << refresh;
  }
}

TEST(FramePacerTest, ClockGoingBackwardsCountsAsNoTimeAndPaceResumesFromThere) {
  FramePacer pacer;
  pacer.Start(100.0);
  for (int refresh = 1; refresh <= 60; ++refresh) ASSERT_EQ(pacer.FramesDue(100.0 + refresh * kGameFrame), 1);

  // The reading falls from 101 to 90. Time then counts from 90, so the next refresh owes a frame
  // again instead of waiting for the clock to pass 101.
  EXPECT_EQ(pacer.FramesDue(90.0), 0);
  for (int refresh = 1; refresh <= 60; ++refresh) {
    ASSERT_EQ(pacer.FramesDue(90.0 + refresh * kGameFrame), 1) << "refresh " << refresh;
  }
}

TEST(FramePacerTest, StartAfterRestoringTheWindowOwesNothingForTheHiddenTime) {
  FramePacer pacer;
  pacer.Start(0.0);
  ASSERT_EQ(pacer.FramesDue(kGameFrame), 1);

  // Moves the counting point to 50, so the nearly 50 seconds since the last reading are not owed.
  pacer.Start(50.0);
  EXPECT_EQ(pacer.FramesDue(50.0 + kGameFrame), 1);
}

}  // namespace
}  // namespace eng
