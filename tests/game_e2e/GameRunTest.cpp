// The real game, headless, from a fresh data folder, driven the way a player
// would drive it: a button press, taps, and the pilot.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "HeadlessGame.h"

namespace {

using namespace eng::testkit;

TEST(GameRun, ArcadeCutSceneFlightDeathSaveAndPlayAgain) {
  TempFolder folder;
  std::ostringstream script;
  script << "30 press ButtonPressed_Arcade\n";
  // Taps through the cut-scene and the first seconds of flight, then none:
  // the hero sinks out of the playfield.
  for (int f = 60; f <= 1000; f += 20) script << f << " tap\n";
  // Play again, once the panel is up (a press on a hidden button does nothing).
  for (int f = 1400; f <= 1800; f += 100) script << f << " press ButtonPressed_PlayAgain\n";
  const GameRun run = PlayGame(folder, "arcade", script.str(), 1900, false);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  ASSERT_EQ(run.frames.size(), 1900u);

  const auto& f = run.frames;
  const int cutScene = FirstFrameIn(f, "DOING_ARCADE_FIRST_CUT_SCENE");
  const int playing = FirstFrameIn(f, "PLAYING", cutScene);
  const int gameOver = FirstFrameIn(f, "GAME_OVER", playing);
  ASSERT_GE(cutScene, 0) << "the first ARCADE run after install opens with the cut-scene";
  EXPECT_EQ(f[cutScene]["gameMode"], "ARCADE");
  ASSERT_GT(playing, cutScene);
  ASSERT_GT(gameOver, playing) << "the hero never died";
  EXPECT_EQ(f[gameOver]["health"], 0);
  EXPECT_EQ(f[gameOver]["save"]["numGamesPlayed"], 1);
  EXPECT_EQ(f[gameOver]["save"]["arcadeDeaths"], 1);

  // Play again skips the tower and starts with full health.
  const int again = FirstFrameIn(f, "WAIT_FOR_FLAP_INIT", gameOver);
  ASSERT_GT(again, gameOver) << "play again was not taken";
  EXPECT_EQ(FirstFrameIn(f, "ORVANE_LEAVES_TOWER_RUN", gameOver), -1);
  EXPECT_EQ(f[again + 1]["health"], 3);
  EXPECT_EQ(f[again + 1]["score"], 0);

  // The saved file on disk holds the death.
  std::ifstream saved(folder.path() / "data" / "prefs.json");
  ASSERT_TRUE(saved) << "no saved progress on disk";
  const auto prefs = nlohmann::json::parse(saved);
  EXPECT_EQ(prefs["values"]["orvane.numGamesPlayed"], 1);
  EXPECT_EQ(prefs["values"]["orvane.arcadeDeaths"], 1);
}

TEST(GameRun, PilotFinishesTheFirstArcadeLevelAndEndlessOpens) {
  TempFolder folder;
  const GameRun arcade = PlayGame(folder, "pilot", "30 press ButtonPressed_Arcade\n", 4400, true);
  ASSERT_EQ(arcade.result.exitCode, 0) << arcade.result.err;
  const int summary = FirstFrameIn(arcade.frames, "NEXT_ARCADE_STAGE_SUMMARY_RUN");
  ASSERT_GE(summary, 0) << "the pilot did not finish the first level";
  EXPECT_EQ(arcade.frames[summary]["save"]["arcadeStage"], 1);
  EXPECT_EQ(arcade.frames[summary]["save"]["endlessUnlocked"], 1);

  // A new launch on the same data: the ENDLESS button now starts a run.
  const GameRun endless = PlayGame(folder, "endless", "30 press ButtonPressed_Endless\n", 200, false);
  ASSERT_EQ(endless.result.exitCode, 0) << endless.result.err;
  const int leaving = FirstFrameIn(endless.frames, "ORVANE_LEAVES_TOWER_RUN");
  ASSERT_GE(leaving, 0) << "ENDLESS stayed locked";
  EXPECT_EQ(endless.frames[leaving]["gameMode"], "ENDLESS");
}

}  // namespace

namespace {

TEST(GameRun, PilotPassesAGodsStageAndAHarpyStageInEndless) {
  TempFolder folder;
  // A player who has opened ENDLESS before.
  WriteSavedProgress(folder, {{"orvane.musicOn", 1}, {"orvane.soundFXOn", 1}});
  const GameRun run = PlayGame(folder, "endless", "30 press ButtonPressed_Endless\n", 3600, true);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  const auto& f = run.frames;

  int boltsSeen = 0, harpiesSeen = 0, lastIndex = 0;
  for (const auto& frame : f) {
    if (frame["stageType"] == "GODS") boltsSeen = std::max(boltsSeen, frame["tags"].value("Lightning", 0));
    if (frame["stageType"] == "HARPYS") harpiesSeen = std::max(harpiesSeen, frame["tags"].value("Harpy", 0));
    lastIndex = std::max(lastIndex, frame["currentStageIndex"].get<int>());
  }
  EXPECT_GT(boltsSeen, 0) << "the gods threw nothing";
  EXPECT_GT(harpiesSeen, 0) << "no harpy came";
  // The table opens with the gods; the harpies are its third stage.
  EXPECT_GE(lastIndex, 3) << "the pilot did not get past the harpies";
  EXPECT_EQ(FirstFrameIn(f, "DYING_INIT"), -1) << "the pilot died on the way";
}

}  // namespace
