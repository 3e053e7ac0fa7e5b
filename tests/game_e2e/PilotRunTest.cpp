// The real game, headless, flown by the pilot from a fresh install: all of
// ARCADE, and the first pass of ENDLESS, without losing a health point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game_e2e/HeadlessGame.h"

namespace {

using eng::testkit::FirstFrame;
using eng::testkit::FirstFrameIn;
using eng::testkit::GameRun;
using eng::testkit::PlayGame;
using eng::testkit::TempFolder;

// Frames in which the hero lost health while flying.
std::vector<int> Hits(const std::vector<nlohmann::json>& frames) {
  std::vector<int> hits;
  for (size_t i = 1; i < frames.size(); ++i)
    if (frames[i]["gameState"] == "PLAYING" && frames[i]["health"] < frames[i - 1]["health"])
      hits.push_back(frames[i]["frame"].get<int>());
  return hits;
}

TEST(PilotRun, FliesAllOfArcadeFromAFreshInstallUnhurt) {
  TempFolder folder;
  const GameRun run =
      PlayGame(folder, "arcade", "30 press ButtonPressed_Arcade\n", 32500, true, {"--seed", "5"});
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  const auto& f = run.frames;
  const int complete = FirstFrameIn(f, "ARCADE_MODE_COMPLETE_RUN");
  ASSERT_GE(complete, 0) << "the pilot did not finish ARCADE";
  EXPECT_EQ(f[complete]["save"]["arcadeDeaths"], 0);
  EXPECT_EQ(Hits(f), std::vector<int>{});
}

TEST(PilotRun, FliesTheFirstPassOfEndlessUnhurt) {
  TempFolder folder;
  folder.Write("data/prefs.json",
               R"({"format": 1, "values": {"orvane.saveMarker": 1, "orvane.endlessUnlocked": 1}})");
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
