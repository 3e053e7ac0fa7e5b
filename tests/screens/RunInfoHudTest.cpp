/*
 * Checks the two texts of the run HUD, the best score and the arcade level, against the run
 * manager's mode, state and record. The table test uses a run manager whose own frames are off,
 * writes its fields directly and reads the texts after one Step. The other test lets the run
 * manager run and passes a stage, to see that the level text does not jump ahead with the record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/RunInfoHud.h"
#include "testkit/GameScene.h"

namespace Orvane {
namespace {

using testkit::GameScene;
using testkit::Shown;
using testkit::SoundId;

using GameMode = GameManager::GameMode;
using GameState = GameManager::GameState;

// One set of run manager fields and the texts they must give. A hidden text is expected to be
// empty as well.
struct Case {
  const char* name;
  GameMode mode;
  GameState state;
  bool scoreShown;
  int32_t bestScore;
  int32_t arcadeStage;
  const char* best;   // nullptr: hidden
  const char* level;  // nullptr: hidden
};

// Found by GoogleTest through the argument's namespace, so a failure prints the case name instead
// of the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class RunInfoHudTest : public ::testing::TestWithParam<Case> {};

// The HUD line of a run, frame by frame from the run manager's fields.
TEST_P(RunInfoHudTest, ShowsTheBestInEndlessAndTheLevelInArcade) {
  const Case& c = GetParam();
  GameScene world{testkit::ScreenWorld()};
  eng::GameObject* hud = world.Object("Hud");
  auto* info = hud->AddComponent<RunInfoHud>();
  info->textBest = world.Text("Best", hud);
  info->textLevel = world.Text("Level", hud);
  // The level number counts from 1 while the record's stage counts from 0: arcadeStage 1 gives
  // "level 2" and the second name in the list, "The Harpies' Coast".
  info->levelText = "level {level} - {name}";
  GameManager& gm = *world.gm;
  gm.textScore = world.Text("Score");
  for (const char* name : {"The Tower's Foot", "The Harpies' Coast"}) {
    GameManager::StageArrayClass level;
    level.name = name;
    gm.stagesArcadeList.push_back(level);
  }
  world.Activate();
  gm.gameMode = c.mode;
  gm.gameState = c.state;
  // The score text's visibility is an input here: in the case where it is hidden in endless mode,
  // the best is expected to be hidden too, though the record holds 17.
  gm.textScore->gameObject().SetActive(c.scoreShown);
  gm.saveData.bestScore = c.bestScore;
  gm.saveData.arcadeStage = c.arcadeStage;
  world.Step();

  EXPECT_EQ(Shown(*info->textBest), c.best != nullptr);
  EXPECT_EQ(info->textBest->text, c.best ? c.best : "");
  EXPECT_EQ(Shown(*info->textLevel), c.level != nullptr);
  EXPECT_EQ(info->textLevel->text, c.level ? c.level : "");
}

// The last stage passed, the record already names the next level (or the
// first, after the last) while the boss may still be on screen.
TEST(RunInfoHud, NamesTheLevelInFlightUntilTheHeroFliesOff) {
  for (const int32_t level : {1, 2}) {
    SCOPED_TRACE(level == 2 ? "the last level" : "a level");
    GameScene s({.runManager = testkit::RunManager::Running});
    eng::GameObject* hud = s.Object("Hud");
    auto* info = hud->AddComponent<RunInfoHud>();
    info->textBest = s.Text("Best", hud);
    info->textLevel = s.Text("Level", hud);
    info->levelText = "level {level}";
    // Fixed before the stage is passed: for level 1 it stays "level 2" to the end of the loop
    // body, whatever the record says by then.
    const std::string flown = "level " + std::to_string(level + 1);
    s.Start();
    s.gm->saveData.arcadeStage = level;
    s.BeginPlaying(GameMode::ARCADE);
    s.Step();
    EXPECT_EQ(info->textLevel->text, flown);
    s.PassStage();
    // Without a change in the record the checks after it would prove nothing, so the test stops
    // here if there is none.
    ASSERT_NE(s.gm->saveData.arcadeStage, level);
    s.Step();
    EXPECT_EQ(info->textLevel->text, flown) << "in the pause";
    // The hero dies in the pause after the stage; two frames later the run manager is in DYING_RUN
    // and the text must still name the level that was flown.
    s.gm->gameOver = true;
    s.Step(2);
    ASSERT_EQ(s.gm->gameState, GameState::DYING_RUN);
    EXPECT_EQ(info->textLevel->text, flown) << "falling in it";
  }
}

// In arcade mode the level shows while playing and while leaving the tower, but not on the start
// screen or on the way to the next stage.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunInfoHudTest,
    testing::Values(
        Case{"EndlessWithABest", GameMode::ENDLESS, GameState::PLAYING, true, 17, 0, "best 17", nullptr},
        Case{"EndlessBeforeAnyBest", GameMode::ENDLESS, GameState::PLAYING, true, 0, 0, nullptr, nullptr},
        Case{"EndlessOnceTheScoreIsGone", GameMode::ENDLESS, GameState::GAME_OVER, false, 17, 0, nullptr,
             nullptr},
        Case{"ArcadeSecondLevel", GameMode::ARCADE, GameState::PLAYING, false, 17, 1, nullptr,
             "level 2 - The Harpies' Coast"},
        Case{"ArcadeLeavingTheTower", GameMode::ARCADE, GameState::ORVANE_LEAVES_TOWER_RUN, false, 0, 0,
             nullptr, "level 1 - The Tower's Foot"},
        Case{"ArcadeFlyingOffAfterALevel", GameMode::ARCADE, GameState::NEXT_ARCADE_STAGE_RUN, false, 0,
             1, nullptr, nullptr},
        Case{"ArcadeOnTheStartScreen", GameMode::ARCADE, GameState::WAIT_FOR_FIRST_INPUT, false, 0, 0,
             nullptr, nullptr}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvane
