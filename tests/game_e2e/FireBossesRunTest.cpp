// The real game, headless: the pilot meets the phoenix at the end of the
// first ARCADE level and the dragon at the end of the third, outlives their
// fireballs and flies on to the next level; a hero who stops flapping in the
// phoenix's fight dies, and the next run starts on a clear sky.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "HeadlessGame.h"

namespace {

using namespace eng::testkit;
using nlohmann::json;

// What the report showed of one boss stage.
struct Fight {
  int first = -1, last = -1;
  std::set<std::string> states;
  int attacks = 0;
  int count = 0;
  int bossObjects = 0;  // most objects with the boss's tag at once
  int heads = 0;
  int fireballs = 0;    // most hazards in flight at once
  bool creditedOneAtATime = true;
};

Fight FightIn(const std::vector<json>& frames, const std::string& type, const std::string& bossTag) {
  Fight fight;
  for (size_t i = 0; i < frames.size(); ++i) {
    const json& f = frames[i];
    if (f["stageType"] != type) continue;
    if (fight.first < 0) fight.first = static_cast<int>(i);
    fight.last = static_cast<int>(i);
    const json& boss = f["boss"];
    EXPECT_EQ(boss["type"], type) << "frame " << f["frame"];
    if (boss["state"].is_string()) fight.states.insert(boss["state"].get<std::string>());
    if (boss["attacks"].is_number()) fight.attacks = std::max(fight.attacks, boss["attacks"].get<int>());
    fight.count = f["stageCount"].get<int>();
    fight.bossObjects = std::max(fight.bossObjects, f["tags"].value(bossTag, 0));
    fight.heads = std::max(fight.heads, f["tags"].value("Dragon", 0));
    fight.fireballs = std::max(fight.fireballs, f["tags"].value("Lightning", 0));
    const int past = f["obstaclesPast"].get<int>();
    const int before = frames[i - 1]["obstaclesPast"].get<int>();
    if (past > fight.count || (frames[i - 1]["stageType"] == type && past - before > 1))
      fight.creditedOneAtATime = false;
  }
  return fight;
}

void ExpectWonAndLeft(const GameRun& run, const Fight& fight, const std::string& bossTag,
                      int levelsDone) {
  const auto& f = run.frames;
  ASSERT_GE(fight.first, 0) << "no boss stage";
  EXPECT_TRUE(fight.states.count("ENTER_RUN") && fight.states.count("FIGHTING"));
  EXPECT_EQ(fight.attacks, fight.count) << "every attack of the fight was made";
  EXPECT_EQ(fight.bossObjects, 1);
  EXPECT_GT(fight.fireballs, 0);
  EXPECT_TRUE(fight.creditedOneAtATime) << "a fireball was credited twice, or the count overshot";
  EXPECT_EQ(FirstFrameIn(f, "DYING_INIT"), -1) << "the pilot died";
  const int summary = FirstFrameIn(f, "NEXT_ARCADE_STAGE_SUMMARY_RUN", fight.last);
  ASSERT_GT(summary, fight.last) << "the level never ended";
  EXPECT_EQ(f[summary]["save"]["arcadeStage"], levelsDone);
  // Sent away at the end of its stage, it has flown off by the summary.
  EXPECT_EQ(f[summary]["tags"].value(bossTag, 0), 0);
  EXPECT_EQ(f[summary]["tags"].value("Lightning", 0), 0);
}

TEST(FireBossesRun, PilotOutlivesThePhoenixAndReachesTheSecondLevel) {
  TempFolder folder;
  const GameRun run = PlayGame(folder, "phoenix", "30 press ButtonPressed_Arcade\n", 4300, true);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  const Fight fight = FightIn(run.frames, "PHOENIX", "Phoenix");
  ExpectWonAndLeft(run, fight, "Phoenix", 1);
  EXPECT_EQ(fight.count, 14);
  // About half a minute of fight.
  EXPECT_GT(fight.last - fight.first, 60 * 20);
  EXPECT_LT(fight.last - fight.first, 60 * 40);
}

TEST(FireBossesRun, PilotOutlivesTheDragonAndReachesTheFourthLevel) {
  TempFolder folder;
  WriteSavedProgress(folder, {{"orvane.arcadeStage", 2}, {"orvane.musicOn", 1}, {"orvane.soundFXOn", 1}});
  const GameRun run = PlayGame(folder, "dragon", "30 press ButtonPressed_Arcade\n", 5000, true);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  const Fight fight = FightIn(run.frames, "DRAGON", "DragonManager");
  ExpectWonAndLeft(run, fight, "DragonManager", 3);
  // Sixteen attacks of three fireballs, shared among three heads.
  EXPECT_EQ(fight.count, 48);
  EXPECT_EQ(fight.heads, 3);
  EXPECT_GT(fight.last - fight.first, 60 * 20);
  EXPECT_LT(fight.last - fight.first, 60 * 40);
}

TEST(FireBossesRun, AHeroWhoStopsFlappingInThePhoenixFightDiesAndTheNextRunIsClear) {
  TempFolder folder;
  std::ostringstream script;
  script << "30 press ButtonPressed_Arcade\n";
  // Some seconds into the fight the player lets go.
  script << "2700 pilot off\n";
  for (int f = 3100; f <= 3700; f += 100) script << f << " press ButtonPressed_PlayAgain\n";
  const GameRun run = PlayGame(folder, "letgo", script.str(), 3800, true);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  const auto& f = run.frames;

  const int dying = FirstFrameIn(f, "DYING_INIT");
  ASSERT_GT(dying, 2700) << "the hero did not die once he stopped flapping";
  EXPECT_EQ(f[dying]["stageType"], "PHOENIX");
  EXPECT_EQ(f[dying]["tags"].value("Phoenix", 0), 1);
  const int gameOver = FirstFrameIn(f, "GAME_OVER", dying);
  ASSERT_GT(gameOver, dying);
  EXPECT_EQ(f[gameOver]["save"]["arcadeDeaths"], 1);
  // The fight stands still over the panel: fireballs hang where they were,
  // and the phoenix hovers without attacking.
  EXPECT_GT(f[gameOver]["tags"].value("Lightning", 0), 0);

  const int next = FirstFrameIn(f, "WAIT_FOR_FLAP", gameOver);
  ASSERT_GT(next, gameOver) << "play again was not taken";
  const int reset = FirstFrameIn(f, "WAIT_FOR_FLAP_INIT", gameOver);
  EXPECT_EQ(f[reset - 1]["boss"]["attacks"], f[dying]["boss"]["attacks"]);
  EXPECT_EQ(f[next]["tags"].value("Phoenix", 0), 0);
  EXPECT_EQ(f[next]["tags"].value("Lightning", 0), 0) << "fireballs were left over";
  EXPECT_TRUE(f[next]["boss"].is_null());
  EXPECT_EQ(f[next]["health"], 3);
}

}  // namespace
