// The real game, headless, on its own scene: the pilot meets the chimera at
// the end of the fourth ARCADE level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "HeadlessGame.h"

namespace {

using namespace eng::testkit;

TEST(ChimeraGameRun, PilotBeatsTheChimeraAtTheEndOfLevelFourAndReachesLevelFive) {
  TempFolder folder;
  // A player who has finished three levels.
  WriteSavedProgress(folder, {{"orvane.arcadeStage", 3}, {"orvane.musicOn", 1}, {"orvane.soundFXOn", 1}});
  const GameRun run = PlayGame(folder, "chimera", "30 press ButtonPressed_Arcade\n", 7800, true);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  const auto& f = run.frames;

  const auto inFight = [](const nlohmann::json& frame) {
    return frame["gameState"] == "PLAYING" && frame["stageType"] == "CHIMERA";
  };
  const int fightStart = FirstFrame(f, inFight);
  // FirstFrame gives a negative index when nothing matches, so this must stop the test before the
  // index is used.
  ASSERT_GE(fightStart, 0) << "the level never reached its chimera";
  const int levelDone = FirstFrameIn(f, "NEXT_ARCADE_STAGE_SUMMARY_RUN", fightStart);
  ASSERT_GT(levelDone, fightStart) << "the pilot did not get past the chimera";

  // At least two attacks before the special's five.
  const int count = f[fightStart]["stageCount"];
  EXPECT_GE(count, 7);
  int fought = 0, mostSwipes = 0;
  bool fighting = false;
  for (int i = fightStart; i < levelDone; ++i) {
    const auto& frame = f[static_cast<size_t>(i)];
    // Frames outside PLAYING are left out of both the checks and the fight's length.
    if (!inFight(frame)) continue;
    ++fought;
    EXPECT_LE(frame["obstaclesPast"].get<int>(), count) << "frame " << frame["frame"];
    // Compared with the fight's first frame, so a single lost point fails even if the pilot
    // survives.
    EXPECT_EQ(frame["health"], f[fightStart]["health"]) << "a swipe caught the pilot, frame " << frame["frame"];
    const auto& boss = frame["boss"];
    ASSERT_EQ(boss["type"], "CHIMERA");
    // The boss has other states within its stage; its attack count and tags are checked only while
    // it fights.
    if (boss["state"] != "FIGHTING") continue;
    fighting = true;
    mostSwipes = std::max(mostSwipes, boss["attacks"].get<int>());
    EXPECT_EQ(frame["tags"].value("Chimera", 0), 1);
    EXPECT_EQ(frame["tags"].value("ChimeraSwipe", 0), 1);
  }
  // Without this, a boss that never reached FIGHTING would skip the two tag checks unnoticed.
  EXPECT_TRUE(fighting);
  EXPECT_EQ(mostSwipes, count) << "the stage ended on its last swipe";
  // At 60 frames a second the bounds allow more than 1200 and fewer than 4800 fought frames.
  const double seconds = fought / 60.0;
  EXPECT_GT(seconds, 20);
  EXPECT_LT(seconds, 80);

  // The save began at 3 finished levels, so beating this one makes it 4.
  EXPECT_EQ(f[static_cast<size_t>(levelDone)]["save"]["arcadeStage"], 4);
  EXPECT_GE(FirstFrameIn(f, "WAIT_FOR_FLAP", levelDone), 0) << "level five never began";
}

}  // namespace
