// The real game, headless, played with the keyboard alone: no tap, no click,
// no pilot.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game_e2e/HeadlessGame.h"

namespace {

using namespace eng::testkit;

bool BoardsOpen(const nlohmann::json& frame) { return frame["tags"].contains("Leaderboards"); }

TEST(KeyboardRun, StartArcadeDiePlayAgainGoHomeAndOpenTheLeaderboards) {
  TempFolder folder;
  std::ostringstream script;
  // Return presses ARCADE, the start screen's first button.
  script << "30 key Return\n";
  // Space flaps through the cut-scene and the first seconds, then the hero sinks.
  for (int f = 60; f <= 600; f += 20) script << f << " key Space\n";
  // One key plays again; Space flaps the new run off.
  script << "900 key Return\n960 key Space\n";
  // The first arrow shows the focus on play again, the next moves it to home.
  script << "1300 key Right\n1310 key Right\n1320 key Return\n";
  // ARCADE, down to the pet button, right past the gear to the leaderboards;
  // Space closes them.
  script << "1400 key Down\n1410 key Down\n1420 key Right\n1425 key Right\n";
  script << "1430 key Return\n1500 key Space\n";
  const GameRun run = PlayGame(folder, "keys", script.str(), 1600, false);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  const auto& f = run.frames;

  const int cutScene = FirstFrameIn(f, "DOING_ARCADE_FIRST_CUT_SCENE");
  ASSERT_EQ(cutScene, 29);
  EXPECT_EQ(f[cutScene]["gameMode"], "ARCADE");
  const int firstDeath = FirstFrameIn(f, "GAME_OVER", FirstFrameIn(f, "PLAYING", cutScene));
  ASSERT_GT(firstDeath, 0) << "Space never flew the hero, or he never fell";
  ASSERT_LT(firstDeath, 899);
  EXPECT_EQ(f[firstDeath]["save"]["numGamesPlayed"], 1);

  EXPECT_EQ(f[899]["gameState"], "WAIT_FOR_FLAP_INIT")
      << "Return on the game-over panel plays again at once";
  const int secondDeath = FirstFrameIn(f, "GAME_OVER", FirstFrameIn(f, "PLAYING", 899));
  ASSERT_GT(secondDeath, 0);
  ASSERT_LT(secondDeath, 1299);
  EXPECT_EQ(f[1318]["gameState"], "GAME_OVER") << "the arrows alone press nothing";
  EXPECT_EQ(f[1319]["gameState"], "PRE_GAME_INIT") << "Return on home goes home";
  EXPECT_EQ(f[secondDeath]["save"]["numGamesPlayed"], 2);

  EXPECT_EQ(FirstFrame(f, BoardsOpen), 1429) << "the leaderboards open from the start screen";
  const auto boardsShut = [](const nlohmann::json& frame) { return !BoardsOpen(frame); };
  EXPECT_EQ(FirstFrame(f, boardsShut, 1429), 1499);
  EXPECT_EQ(f[1599]["gameState"], "WAIT_FOR_FIRST_INPUT");
}

}  // namespace
