/*
 * Puts the run manager of a scripted game scene through its states and checks where it lands and
 * what the screen, the hero and the saved data show by then. The first test writes the state
 * directly and runs one frame; the others play their way there with scene helpers such as Start,
 * PressStart, BeginPlaying, PassStage and DieAndSettle, then wait with StepUntil or a fixed count
 * of frames. A scenario builds its own scene, so no state leaks from one to the next. Button
 * presses are faked by setting playAgainButtonPressed or by calling the handler.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "testkit/GameScene.h"

namespace Orvane {
namespace {

using testkit::GameMode;
using testkit::GameScene;
using testkit::GameState;
using testkit::Level;
using testkit::RunManager;
using testkit::Stage;
using testkit::StageType;

// Reads the state in the hierarchy, not the object's own switch, which the health test below reads
// with activeSelf.
bool Shown(const eng::GameObject& o) { return o.activeInHierarchy(); }
bool Shown(const eng::Component& c) { return Shown(c.gameObject()); }

struct Transition {
  const char* what;
  GameState from;
  // Runs after `from` has been written, so it can build on that state or upset it.
  std::function<void(GameScene&)> event;  // before the frame
  // Chooses Tap over Step for the single frame, so a case never gets both.
  bool tap;
  GameState to;
};

// Fills the event slot of cases that need no event. The loop calls the slot without a check, and
// an empty std::function would throw.
void Nothing(GameScene&) {}

// Each case starts from a run waiting for its first flap, puts the run manager
// in `from`, lets the event happen and runs one frame.
TEST(StateMachine, OneFrameTransitions) {
  // Where `from` equals `to`, the case proves that the state holds. Some of these tap on purpose,
  // to show that a stray tap changes nothing; the two that wait without a tap have a partner that
  // taps and moves on, as "flap prompt waits" has "first flap".
  const std::vector<Transition> cases = {
      {"start screen opens", GameState::PRE_GAME_INIT, Nothing, false,
       GameState::WAIT_FOR_FIRST_INPUT},
      {"start screen waits", GameState::WAIT_FOR_FIRST_INPUT, Nothing, true,
       GameState::WAIT_FOR_FIRST_INPUT},
      {"ENDLESS skips the cut-scene even when just installed", GameState::WAIT_FOR_FIRST_INPUT,
       [](GameScene& s) {
         s.PressStart(GameMode::ENDLESS);
         // Set after the press, so the frame sees the flag raised whatever the press did. The same
         // flag leads to the cut-scene in the ARCADE case below; here the mode must win.
         s.gm->justInstalled = true;
       },
       false, GameState::ORVANE_LEAVES_TOWER_INIT},
      {"first ARCADE run after install plays the cut-scene", GameState::WAIT_FOR_FIRST_INPUT,
       [](GameScene& s) {
         s.PressStart(GameMode::ARCADE);
         s.gm->justInstalled = true;
       },
       false, GameState::DOING_ARCADE_FIRST_CUT_SCENE},
      {"later ARCADE runs go to the tower", GameState::WAIT_FOR_FIRST_INPUT,
       [](GameScene& s) { s.PressStart(GameMode::ARCADE); }, false,
       GameState::ORVANE_LEAVES_TOWER_INIT},
      {"the cut-scene ends itself", GameState::DOING_ARCADE_FIRST_CUT_SCENE, Nothing, true,
       GameState::DOING_ARCADE_FIRST_CUT_SCENE},
      {"after the cut-scene", GameState::DOING_ARCADE_FIRST_CUT_SCENE_CLEANUP, Nothing, false,
       GameState::ORVANE_LEAVES_TOWER_INIT},
      {"tower exit begins", GameState::ORVANE_LEAVES_TOWER_INIT, Nothing, false,
       GameState::ORVANE_LEAVES_TOWER_RUN},
      {"a tap while leaving the tower does nothing", GameState::ORVANE_LEAVES_TOWER_RUN,
       [](GameScene& s) {
         // The scene has already played on to the flap prompt, so the tower has to be put back for
         // an exit that is still under way.
         s.gm->tower->transform().SetPosition({0, 0, 0});
       },
       true, GameState::ORVANE_LEAVES_TOWER_RUN},
      {"out of the tower", GameState::ORVANE_LEAVES_TOWER_CLEANUP, Nothing, false,
       GameState::WAIT_FOR_FLAP_INIT},
      {"flap prompt", GameState::WAIT_FOR_FLAP_INIT, Nothing, false, GameState::WAIT_FOR_FLAP},
      {"flap prompt waits", GameState::WAIT_FOR_FLAP, Nothing, false, GameState::WAIT_FOR_FLAP},
      {"first flap", GameState::WAIT_FOR_FLAP, Nothing, true, GameState::PLAYING},
      {"fatal hit", GameState::PLAYING, [](GameScene& s) { s.gm->gameOver = true; }, false,
       GameState::DYING_INIT},
      {"falling", GameState::DYING_INIT, Nothing, false, GameState::DYING_RUN},
      {"level summary, first frame", GameState::NEXT_ARCADE_STAGE_CLEANUP, Nothing, true,
       GameState::NEXT_ARCADE_STAGE_SUMMARY_INIT},
      {"level summary, second frame", GameState::NEXT_ARCADE_STAGE_SUMMARY_INIT, Nothing, true,
       GameState::NEXT_ARCADE_STAGE_SUMMARY_RUN},
      {"level summary waits", GameState::NEXT_ARCADE_STAGE_SUMMARY_RUN, Nothing, false,
       GameState::NEXT_ARCADE_STAGE_SUMMARY_RUN},
      {"level summary closed", GameState::NEXT_ARCADE_STAGE_SUMMARY_RUN, Nothing, true,
       GameState::NEXT_ARCADE_STAGE_SUMMARY_CLEANUP},
      {"next level's flap prompt", GameState::NEXT_ARCADE_STAGE_SUMMARY_CLEANUP, Nothing, false,
       GameState::WAIT_FOR_FLAP_INIT},
      {"arcade complete", GameState::ARCADE_MODE_COMPLETE_RUN, Nothing, false,
       GameState::GAME_OVER},
      {"game over waits", GameState::GAME_OVER, Nothing, true, GameState::GAME_OVER},
      {"play again skips the tower", GameState::GAME_OVER,
       [](GameScene& s) { s.gm->playAgainButtonPressed = 1; }, false,
       GameState::WAIT_FOR_FLAP_INIT},
      {"home", GameState::GAME_OVER, [](GameScene& s) { s.gm->playAgainButtonPressed = 2; },
       false, GameState::PRE_GAME_INIT},
      {"run settled, no new pet", GameState::DYING_CLEANUP, Nothing, false, GameState::GAME_OVER},
      {"run settled, new pet", GameState::DYING_CLEANUP,
       [](GameScene& s) { s.gm->score = 10; }, false, GameState::PET_UNLOCKED},
  };
  for (const Transition& c : cases) {
    SCOPED_TRACE(c.what);
    // A new scene for each case, because events change the score, the mode and flags that would
    // otherwise reach the next one.
    GameScene s({.runManager = RunManager::Running});
    s.PlayToFlapPrompt(GameMode::ENDLESS);
    // Skips whatever normally leads to this state. For "fatal hit" the scene stands at the flap
    // prompt, is set to PLAYING, gets gameOver from the event, and one Step must give DYING_INIT.
    s.gm->gameState = c.from;
    c.event(s);
    if (c.tap)
      s.Tap();
    else
      s.Step();
    // Compared by name so that a failure prints states a reader can recognise.
    EXPECT_EQ(NameOf(s.gm->gameState), NameOf(c.to));
  }
}

TEST(StateMachine, PlayAgainPutsTheHeroWhereHeLastLeftTheTower) {
  GameScene s({.runManager = RunManager::Running});
  s.BeginPlaying(GameMode::ENDLESS);
  s.DieAndSettle();
  // 1 asks for another run and 2 for the start screen, as the table above shows.
  s.gm->playAgainButtonPressed = 1;
  s.Step();
  ASSERT_EQ(s.gm->gameState, GameState::WAIT_FOR_FLAP_INIT);
  EXPECT_EQ(s.hero->transform().position(), (eng::Vec3{1, 0, 0}));
  // The start position must move along with the hero, since later checks measure his place against
  // it.
  EXPECT_EQ(s.hero->startPos, (eng::Vec3{1, 0, 0}));
  // The request is used up in the frame that serves it; left standing, it would still be there at
  // the next game over.
  EXPECT_EQ(s.gm->playAgainButtonPressed, 0);
  EXPECT_EQ(s.gm->gameMode, GameMode::ENDLESS);
}

// The start screen shows no health; it comes back as the next run leaves the
// tower. Both ways home lead there.
TEST(StateMachine, HomeTakesTheHealthOffTheScreen) {
  for (const char* way : {"game-over panel", "arcade complete"}) {
    SCOPED_TRACE(way);
    GameScene s({.runManager = RunManager::Running});
    s.BeginPlaying(GameMode::ENDLESS);
    // Without this, health that was never on the screen would pass the check at the end.
    ASSERT_TRUE(s.gm->healthArea->activeSelf());
    s.DieAndSettle();
    // The string_view makes this compare characters; two plain pointers would compare addresses.
    if (std::string_view(way) == "game-over panel")
      s.gm->playAgainButtonPressed = 2;
    else
      s.gm->ButtonPressed_HomeArcadeComplete();
    // Home goes to PRE_GAME_INIT first and opens the start screen a frame later, so one step would
    // not be enough.
    ASSERT_TRUE(s.StepUntil(GameState::WAIT_FOR_FIRST_INPUT));
    EXPECT_FALSE(s.gm->healthArea->activeSelf());
  }
}

// When the level number first shows, counted from the frame in which the hero
// starts to leave the tower; -1 when it never does within five seconds.
int FramesUntilStageNumber(GameScene& s) {
  // 300 frames are five seconds at 60 frames a second. The look comes before the step, so a number
  // already on the screen gives 0.
  for (int frame = 0; frame < 300; ++frame) {
    if (Shown(*s.gm->textStageArcadeNumber)) return frame;
    s.Step();
  }
  return -1;
}

TEST(StateMachine, ArcadeStageNumberShowsOneAndThreeQuarterSecondsIntoTheTowerExit) {
  GameScene s({.runManager = RunManager::Running});
  s.Start();
  // The saved level counts from zero, so 1 is announced as "stage 2".
  s.gm->saveData.arcadeStage = 1;
  s.PressStart(GameMode::ARCADE);
  ASSERT_TRUE(s.StepUntil(GameState::ORVANE_LEAVES_TOWER_INIT));
  s.Step();  // the step that asks for it
  // 1.75 s * 60 frames = 105.
  EXPECT_EQ(FramesUntilStageNumber(s), 105);
  EXPECT_EQ(s.gm->textStageArcadeNumber->text, "stage 2");
}

TEST(StateMachine, NoStageNumberInEndlessNorForTheFirstLevelAfterPlayAgain) {
  {
    GameScene s({.runManager = RunManager::Running});
    s.Start();
    s.PressStart(GameMode::ENDLESS);
    EXPECT_EQ(FramesUntilStageNumber(s), -1);
  }
  GameScene s({.runManager = RunManager::Running});
  s.BeginPlaying(GameMode::ARCADE);
  // Well beyond the 105 frames the number needs, so its first showing is over before it is hidden
  // by hand. From then on only a new request could bring it back.
  s.Step(200);
  s.gm->textStageArcadeNumber->gameObject().SetActive(false);
  s.DieAndSettle();
  s.gm->playAgainButtonPressed = 1;
  EXPECT_EQ(FramesUntilStageNumber(s), -1);
  // No tap came during the 300 frames, so the run must still be at the prompt; this shows that the
  // number stayed away in a live run.
  EXPECT_EQ(s.gm->gameState, GameState::WAIT_FOR_FLAP);
}

struct LevelSummary {
  size_t levels;
  int32_t startLevel;
  // Null marks the last level, which leads to the completion screen and has no lines to compare.
  const char* complete;
  const char* daedalus;
  const char* minos;
  bool endlessLine;
};

TEST(StateMachine, LevelCompleteScreenNamesTheLevelAndItsLines) {
  const std::vector<LevelSummary> cases = {
      {3, 0, "stage 1 complete!", "Way to go, Orvane!", "He'll never escape, Daedalus!", true},
      {3, 1, "stage 2 complete!", "You can do it, Orvane!", "Not if I can help it!", false},
      {3, 2, nullptr, nullptr, nullptr, false},
      // More levels than lines: the last line again.
      {8, 6, "stage 7 complete!", "You're almost free, Orvane!", "Freedom is but a fairy tale!",
       false},
  };
  for (const LevelSummary& c : cases) {
    SCOPED_TRACE(c.startLevel);
    GameScene s({.runManager = RunManager::Running});
    // Added levels hold a single stage, so one PassStage finishes such a level. resize leaves
    // levels that are already in the list as they are.
    s.gm->stagesArcadeList.resize(c.levels, Level({Stage(StageType::PILLARS, 1)}));
    // Both are hidden before the start, so finding them shown later proves that the game turned
    // them on.
    s.gm->textArcadeStageUnlockedEndless->gameObject().SetActive(false);
    s.gm->arcadeStageCompleteScreen->SetActive(false);
    s.Start();
    s.gm->saveData.arcadeStage = c.startLevel;
    s.BeginPlaying(GameMode::ARCADE);
    s.Step();
    s.PassStage();
    // After the last level comes the completion screen instead.
    const GameState next =
        c.complete ? GameState::NEXT_ARCADE_STAGE_CLEANUP : GameState::ARCADE_MODE_COMPLETE_INIT;
    ASSERT_TRUE(s.StepUntil(next));
    EXPECT_EQ(Shown(*s.gm->arcadeStageCompleteScreen), c.complete != nullptr);
    EXPECT_EQ(Shown(*s.gm->textArcadeStageUnlockedEndless), c.endlessLine);
    if (!c.complete) continue;
    EXPECT_EQ(s.gm->textStageArcadeStageComplete->text, c.complete);
    EXPECT_EQ(s.gm->textDaedalus->text, c.daedalus);
    EXPECT_EQ(s.gm->textMinos->text, c.minos);
    // Already moved on while the summary is up: after starting at 1, the text says "stage 2" and
    // the save holds 2.
    EXPECT_EQ(s.gm->saveData.arcadeStage, c.startLevel + 1);
    // Holds after the second level too, though the line announcing it appears only after the
    // first.
    EXPECT_EQ(s.gm->saveData.endlessUnlocked, 1);
  }
}

TEST(StateMachine, NextLevelFollowsTheSummaryWithTheHealthLeft) {
  GameScene s({.runManager = RunManager::Running});
  s.BeginPlaying(GameMode::ARCADE);
  s.Step();
  // An odd value out, so that a refill between levels would be noticed.
  s.hero->healthCurrent = 2;
  s.PassStage();
  ASSERT_TRUE(s.StepUntil(GameState::NEXT_ARCADE_STAGE_SUMMARY_RUN));
  s.Tap();
  ASSERT_TRUE(s.StepUntil(GameState::WAIT_FOR_FLAP));
  EXPECT_FALSE(Shown(*s.gm->arcadeStageCompleteScreen));
  EXPECT_TRUE(Shown(*s.gm->textStageArcadeNumber));
  EXPECT_EQ(s.gm->textStageArcadeNumber->text, "stage 2");
  EXPECT_EQ(s.hero->healthCurrent, 2);
  // Only x is compared; this test makes no claim about his height.
  EXPECT_EQ(s.hero->transform().position().x, s.hero->startPos.x);
}

TEST(StateMachine, ArcadeCompleteCountsTheDeathsThenClearsThem) {
  const std::vector<std::pair<int32_t, const char*>> cases = {
      {1, "You Parished 1 Time."}, {0, "You Parished 0 Times."}, {5, "You Parished 5 Times."}};
  for (const auto& [deaths, text] : cases) {
    GameScene s({.runManager = RunManager::Running});
    s.Start();
    // The level whose passing completes the arcade in this scene.
    s.gm->saveData.arcadeStage = 2;
    s.gm->saveData.arcadeDeaths = deaths;
    s.BeginPlaying(GameMode::ARCADE);
    s.Step();
    s.PassStage();
    ASSERT_TRUE(s.StepUntil(GameState::GAME_OVER));
    EXPECT_EQ(s.gm->textArcadeGameCompleteParishedXTimes->text, text);
    // The count is zero by now while the text still shows the old one, so the text has to be made
    // before the clearing.
    EXPECT_EQ(s.gm->saveData.arcadeDeaths, 0);
    EXPECT_EQ(s.gm->saveData.arcadeStage, 0);
    EXPECT_TRUE(Shown(*s.gm->arcadeGameCompleteScreen));
    // Called through its name, so the test also fails when the name no longer leads to a method.
    EXPECT_TRUE(s.gm->CallMethod("ButtonPressed_HomeArcadeComplete"));
    s.Step();
    EXPECT_FALSE(Shown(*s.gm->arcadeGameCompleteScreen));
    EXPECT_EQ(s.gm->gameState, GameState::PRE_GAME_INIT);
  }
}

TEST(StateMachine, SkyThatPassesTheLeftLineJumpsTwoWidthsLessALittle) {
  GameScene s({.runManager = RunManager::Running});
  // Just short of -20, so that a single frame of drift carries it across.
  s.sky1->transform().SetPosition({-19.995f, 0, 0});
  s.Start();
  // One frame at 0.5 units a second is 0.00833, which takes the sky to -20.00333; adding 39.99
  // puts it at about 19.98667.
  EXPECT_NEAR(s.sky1->transform().position().x, -19.995f - 0.5f / 60 + 39.99f, 1e-4);
}

}  // namespace
}  // namespace Orvane
