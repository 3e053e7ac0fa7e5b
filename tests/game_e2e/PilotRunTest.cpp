// The real game, headless, flown by the pilot without losing a health point:
// the ARCADE levels whose threats ENDLESS never shows, each from a saved
// start, and the first pass of ENDLESS, which meets every boss.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game_e2e/HeadlessGame.h"

namespace {

using namespace eng::testkit;

// Frames in which the hero lost health while flying.
std::vector<int> Hits(const std::vector<nlohmann::json>& frames) {
  std::vector<int> hits;
  for (size_t i = 1; i < frames.size(); ++i)
    if (frames[i]["gameState"] == "PLAYING" && frames[i]["health"] < frames[i - 1]["health"])
      hits.push_back(frames[i]["frame"].get<int>());
  return hits;
}

struct LevelCase {
  const char* name;
  int savedStage;
  const char* seed;
  int frames;
  // The screen that shows the level is done.
  const char* done;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class PilotRunLevel : public testing::TestWithParam<LevelCase> {};

TEST_P(PilotRunLevel, FliesASavedArcadeLevelUnhurt) {
  const LevelCase& c = GetParam();
  TempFolder folder;
  WriteSavedProgress(folder, {{"orvane.arcadeStage", c.savedStage}});
  const GameRun run =
      PlayGame(folder, "arcade", "30 press ButtonPressed_Arcade\n", c.frames, true, {"--seed", c.seed});
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  const auto& f = run.frames;
  ASSERT_GE(FirstFrameIn(f, c.done), 0) << "the pilot did not finish the level";
  EXPECT_EQ(FirstFrameIn(f, "DYING_INIT"), -1);
  EXPECT_EQ(Hits(f), std::vector<int>{});
}

// The third level holds the gods' second kind of attack and the longest
// dragon fight; the sixth their third kind, Medusa's return and Argus's
// longest fight, to the complete screen.
INSTANTIATE_TEST_SUITE_P(
    Arcade, PilotRunLevel,
    testing::Values(LevelCase{"LevelThreeStormAndDragon", 2, "5", 5000, "NEXT_ARCADE_STAGE_SUMMARY_RUN"},
                    LevelCase{"LevelSixMedusaAndArgus", 5, "5", 9100, "ARCADE_MODE_COMPLETE_RUN"}),
    [](const testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

TEST(PilotRun, FliesTheFirstPassOfEndlessUnhurt) {
  TempFolder folder;
  WriteSavedProgress(folder, nlohmann::json::object());
  const GameRun run =
      PlayGame(folder, "endless", "30 press ButtonPressed_Endless\n", 11000, true, {"--seed", "6"});
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  const auto& f = run.frames;
  // The pass is over when the gods, at the top of the table, come round again.
  const int passed = FirstFrame(f, [](const nlohmann::json& frame) {
    return frame["gameMode"] == "ENDLESS" && frame["currentStageIndex"] == 10;
  });
  ASSERT_GE(passed, 0) << "the pilot did not finish the first pass";
  EXPECT_EQ(FirstFrameIn(f, "DYING_INIT"), -1);
  EXPECT_EQ(Hits(f), std::vector<int>{});
}

}  // namespace
