// Pausing the real game, headless, in the middle of a run flown by the pilot:
// by each way a player or the system can pause it, and out again.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game_e2e/HeadlessGame.h"

namespace {

using namespace eng::testkit;
using nlohmann::json;

constexpr int kFrames = 2200;
constexpr int kPauseAt = 1200;   // well into the first stages
constexpr int kResumeAt = 1500;  // five seconds later
// The 3-2-1 count: three counts of 0.6 s.
constexpr int kCountFrames = 108;

const char* const kStart = "30 press ButtonPressed_Arcade\n";

// A frame as the game sees it: all but its number and the pause flag.
json GameOf(json frame) {
  frame.erase("frame");
  frame.erase("paused");
  return frame;
}

struct Route {
  const char* name;
  std::string pause;         // the event that pauses, at kPauseAt
  std::string resume;        // the event that resumes, at kResumeAt
  std::string between = "";  // more lines, while paused
};

void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }

class PauseRoute : public testing::TestWithParam<Route> {
 protected:
  // The same run, never paused.
  static void SetUpTestSuite() {
    unpausedFolder_ = new TempFolder;
    unpaused_ = new GameRun(PlayGame(*unpausedFolder_, "unpaused", kStart, kFrames, true));
  }
  static void TearDownTestSuite() {
    delete unpaused_;
    delete unpausedFolder_;
  }
  static inline TempFolder* unpausedFolder_ = nullptr;
  static inline GameRun* unpaused_ = nullptr;
};

TEST_P(PauseRoute, NothingMovesWhilePausedAndTheRunGoesOnWhereItWasAfterTheCount) {
  ASSERT_EQ(unpaused_->result.exitCode, 0) << unpaused_->result.err;
  ASSERT_EQ(unpaused_->frames[kPauseAt - 1]["gameState"], "PLAYING")
      << "the pilot must still be flying here";
  TempFolder folder;
  const Route& route = GetParam();
  const std::string script = std::string(kStart) + std::to_string(kPauseAt) + " " + route.pause +
                             "\n" + route.between + std::to_string(kResumeAt) + " " + route.resume +
                             "\n";
  const GameRun run = PlayGame(folder, "paused", script, kFrames, true);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  const auto& f = run.frames;

  const auto paused = [](const json& frame) { return frame["paused"] == true; };
  const auto running = [](const json& frame) { return frame["paused"] == false; };
  const int first = FirstFrame(f, paused);
  ASSERT_EQ(first, kPauseAt - 1) << "the run did not pause at once";
  const int last = FirstFrame(f, running, first) - 1;
  ASSERT_GT(last, first) << "the run never went on";
  for (int i = first; i <= last; ++i)
    ASSERT_EQ(GameOf(f[i]), GameOf(f[first])) << "something moved in frame " << f[i]["frame"];
  EXPECT_EQ(last - (kResumeAt - 1), kCountFrames) << "resuming counts 3-2-1 first";

  // From then on it plays as the run that was never paused, later by as
  // many frames as the pause lasted.
  const double resumedAt = f[last + 1]["time"];
  const int same = FirstFrame(unpaused_->frames, [&](const json& frame) {
    return std::abs(double(frame["time"]) - resumedAt) < 1e-9;
  });
  ASSERT_GE(same, 0);
  const int shift = last + 1 - same;
  for (int i = last + 1; i < kFrames; ++i)
    ASSERT_EQ(GameOf(f[i]), GameOf(unpaused_->frames[i - shift]))
        << "the runs part at frame " << f[i]["frame"];
}

INSTANTIATE_TEST_SUITE_P(
    Routes, PauseRoute,
    testing::Values(Route{"EscapeThenReturn", "key Escape", "key Return"},
                    Route{"PThenPAgain", "key P", "key P"},
                    Route{"GamepadStartThenA", "pad start", "pad a"},
                    Route{"HudButtonThenResumeButton", "press ButtonPressed_Pause",
                          "press ButtonPressed_Resume"},
                    // Coming back to the window does not let the run go on by itself.
                    Route{"FocusLostAndRegained", "focus lost", "key Space", "1300 focus gained\n"},
                    Route{"MinimisedAndRestored", "pause", "key Return", "1300 resume\n"},
                    Route{"RestoredWithoutMinimising", "resume", "key Return"}),
    [](const testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

TEST(PauseRun, NoPauseBeforeTheFirstFrameOnTheStartScreenOrInTheCutScene) {
  TempFolder folder;
  const GameRun run = PlayGame(folder, "menus",
                               "1 resume\n1 focus lost\n20 key Escape\n20 focus lost\n"
                               "30 press ButtonPressed_Arcade\n"
                               "100 key Escape\n100 pad start\n110 pause\n",
                               200, true);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  EXPECT_EQ(FirstFrame(run.frames, [](const json& frame) { return frame["paused"] == true; }), -1);
  EXPECT_EQ(run.frames[150]["gameState"], "DOING_ARCADE_FIRST_CUT_SCENE");
}

TEST(PauseRun, HomeLeavesTheRunUncountedAndTheSwitchesSave) {
  TempFolder folder;
  const std::string script = std::string(kStart) + std::to_string(kPauseAt) +
                             " key Escape\n"
                             "1250 press ButtonPressed_Music\n"
                             "1260 press ButtonPressed_SoundFX\n"
                             "1270 press ButtonPressed_SoundFX\n"
                             "1300 press ButtonPressed_Home\n";
  const GameRun run = PlayGame(folder, "home", script, 1400, true);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  const auto& f = run.frames;
  EXPECT_EQ(f[1255]["save"]["musicOn"], 0);
  EXPECT_EQ(f[1265]["save"]["soundFXOn"], 0);
  EXPECT_EQ(f[1275]["save"]["soundFXOn"], 1);

  const int home = FirstFrameIn(f, "WAIT_FOR_FIRST_INPUT", kPauseAt);
  ASSERT_GT(home, 1299) << "home did not lead to the start screen";
  EXPECT_LT(home, 1310);
  EXPECT_EQ(f[home]["paused"], false);
  EXPECT_EQ(f[home]["save"]["numGamesPlayed"], 0);
  EXPECT_EQ(f[home]["save"]["arcadeDeaths"], 0);
  EXPECT_EQ(f[home]["tags"].count("Pillar"), 0u) << "the run's pillars stay behind";
  EXPECT_EQ(FirstFrameIn(f, "DYING_INIT"), -1);
}

}  // namespace
