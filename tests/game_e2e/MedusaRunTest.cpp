// Medusa in the real game, headless, at the end of ARCADE level 2.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "HeadlessGame.h"

namespace {

using namespace eng::testkit;
using nlohmann::json;

constexpr double kFramesPerSecond = 60;

// A player who has finished level 1: ARCADE starts at level 2.
void StartAtLevelTwo(const TempFolder& folder) {
  WriteSavedProgress(folder, {{"orvane.arcadeStage", 1}, {"orvane.musicOn", 1}, {"orvane.soundFXOn", 1}});
}

bool InHerStage(const json& f) { return f["stageType"] == "MEDUSA"; }
int Medusas(const json& f) { return f["tags"].value("Medusa", 0); }

TEST(MedusaRun, ThePilotOutlastsHerAtTheEndOfLevelTwoAndReachesLevelThree) {
  TempFolder folder;
  StartAtLevelTwo(folder);
  const GameRun run = PlayGame(folder, "medusa", "30 press ButtonPressed_Arcade\n", 4000, true);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  const auto& f = run.frames;

  const int arrives = FirstFrame(f, InHerStage);
  ASSERT_GE(arrives, 0) << "level 2 never reached her stage";
  const int over = FirstFrame(f, [](const json& x) { return !InHerStage(x); }, arrives);
  ASSERT_GT(over, arrives) << "her stage never ended";
  const double seconds = (over - arrives) / kFramesPerSecond;
  EXPECT_GE(seconds, 12.0);
  EXPECT_LE(seconds, 40.0);

  const int count = f[arrives]["stageCount"];
  bool sawGaze = false, sawCharge = false;
  for (int i = arrives; i < over; ++i) {
    const json& boss = f[i]["boss"];
    ASSERT_EQ(boss["type"], "MEDUSA");
    ASSERT_LT(f[i]["obstaclesPast"].get<int>(), count);
    sawGaze = sawGaze || (boss["state"] == "FIGHTING" && boss["attacks"].get<int>() > 0);
    sawCharge = sawCharge || boss["state"] == "FINAL_ATTACK_RUN";
    ASSERT_GE(Medusas(f[i]), 1) << "frame " << i;
  }
  EXPECT_TRUE(sawGaze);
  EXPECT_TRUE(sawCharge);
  // The stage ends on the frame her last obstacle is passed, while she is
  // still flying off; the report then shows the next level's table.
  EXPECT_EQ(f[over]["obstaclesPast"], count);
  EXPECT_TRUE(f[over]["boss"].is_null());
  EXPECT_GE(Medusas(f[over]), 1);

  const int summary = FirstFrameIn(f, "NEXT_ARCADE_STAGE_SUMMARY_RUN", over);
  ASSERT_GT(summary, over) << "the level did not end";
  EXPECT_EQ(f[summary]["save"]["arcadeStage"], 2);
  EXPECT_EQ(Medusas(f[summary]), 0) << "she removes herself once off the sky";
  EXPECT_EQ(FirstFrameIn(f, "DYING_INIT"), -1) << "the pilot died";
  const int nextLevel = FirstFrameIn(f, "PLAYING", summary);
  ASSERT_GT(nextLevel, summary) << "level 3 never started";
  EXPECT_EQ(f[nextLevel]["currentStageIndex"], 0);
}

TEST(MedusaRun, AHeroWhoStopsFlappingInHerFightDiesAndTheNextRunStartsWithoutHer) {
  // The same seed and taps fly the same way up to the frame the pilot lets
  // go, so a first run shows when she has begun to fight.
  TempFolder scoutFolder;
  StartAtLevelTwo(scoutFolder);
  const GameRun scout = PlayGame(scoutFolder, "scout", "30 press ButtonPressed_Arcade\n", 3000, true);
  const int fighting = FirstFrame(scout.frames, [](const json& x) {
    return x["boss"].is_object() && x["boss"]["state"] == "FIGHTING";
  });
  ASSERT_GE(fighting, 0) << "she never came";
  // Frame numbers of the script count from 1.
  const int letGoFrame = fighting + 1 + 300;

  TempFolder folder;
  StartAtLevelTwo(folder);
  std::string script = "30 press ButtonPressed_Arcade\n" + std::to_string(letGoFrame) + " pilot off\n";
  for (int frame = letGoFrame + 400; frame <= letGoFrame + 1000; frame += 60)
    script += std::to_string(frame) + " press ButtonPressed_PlayAgain\n";
  const GameRun run = PlayGame(folder, "fall", script, letGoFrame + 1100, true);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  const auto& f = run.frames;

  const json& letGo = f[letGoFrame - 1];
  ASSERT_EQ(letGo["stageType"], "MEDUSA") << "the pilot let go before her fight";
  ASSERT_EQ(letGo["boss"]["state"], "FIGHTING");
  const int dies = FirstFrameIn(f, "DYING_INIT", letGoFrame);
  ASSERT_GT(dies, 0) << "the hero did not die";
  EXPECT_EQ(f[dies]["stageType"], "MEDUSA");
  const int gameOver = FirstFrameIn(f, "GAME_OVER", dies);
  ASSERT_GT(gameOver, dies);
  EXPECT_GE(Medusas(f[gameOver]), 1) << "she stays over the game-over panel";

  const int again = FirstFrameIn(f, "WAIT_FOR_FLAP", gameOver);
  ASSERT_GT(again, gameOver) << "play again was not taken";
  EXPECT_EQ(Medusas(f[again]), 0);
  EXPECT_TRUE(f[again]["boss"].is_null());
  EXPECT_EQ(f[again]["stageType"], "PILLARS");
  EXPECT_EQ(f[again]["health"], 3);
}

}  // namespace
