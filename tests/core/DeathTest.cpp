/*
 * Plays the hero's death through to the next run and checks what is shown, what is counted and
 * what is saved. Tests put a GameScene into a playing run, trigger the death, and step frames
 * until the run is settled, which ends in the game-over state or first in the announcement of new
 * pets. Those that care about saved values use SavedRun and read the file again through a second
 * store, so a value that was changed in memory but not written fails.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "screens/PetUnlockScreen.h"
#include "testkit/GameScene.h"
#include "testkit/TempFolder.h"

namespace Orvane {
namespace {

using testkit::GameMode;
using testkit::GameScene;
using testkit::GameState;
using testkit::RunManager;

// A run manager saving to a store of its own, with no pet on the way to
// come between the death and the game-over panel.
struct SavedRun {
  // Scores in the tests that use this stay well below 100, so no pet is unlocked and settling goes
  // straight to GAME_OVER.
  SavedRun() { s.gm->pets[0].score = 100; }
  // What a later start would find in the file.
  eng::PreferenceStore Stored() const { return eng::PreferenceStore(folder.path() / "prefs.json"); }

  // The order of these members matters: the store needs the folder's path, and the scene keeps a
  // pointer to the store. Destruction runs the other way, so the scene goes first and the folder
  // last.
  eng::testkit::TempFolder folder;
  eng::PreferenceStore store{folder.path() / "prefs.json"};
  GameScene s{{.runManager = RunManager::Running, .prefs = &store}};
};

// Icons dim from the last one down: health 2 leaves the first two at alpha 1 and sets the third to
// 0.1. A health of 4, more than the three icons can show, dims them all just as 0 does.
TEST(Health, IconsDimTheLostHealthAndKeepTheColourOfTheFirst) {
  struct Case {
    int32_t health;
    std::vector<float> alphas;
  };
  const std::vector<Case> cases = {{3, {1, 1, 1}},       {2, {1, 1, 0.1f}}, {1, {1, 0.1f, 0.1f}},
                                   {0, {0.1f, 0.1f, 0.1f}}, {4, {0.1f, 0.1f, 0.1f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health);
    GameScene s({.runManager = RunManager::Running});
    // The first icon gets an alpha of 0.5 and the third a different colour, to show that the red,
    // green and blue of the first are copied to the others while its alpha is not.
    s.healthIcons[0]->color = {0.2f, 0.6f, 0.9f, 0.5f};
    s.healthIcons[2]->color = {1, 0, 0, 1};
    s.Start();
    s.hero->healthCurrent = c.health;
    s.gm->UpdateHealthIcons();
    for (size_t i = 0; i < 3; ++i) {
      const eng::Color icon = s.healthIcons[i]->color;
      EXPECT_FLOAT_EQ(icon.a, c.alphas[i]) << "icon " << i;
      EXPECT_EQ((eng::Color{icon.r, icon.g, icon.b, 1}), (eng::Color{0.2f, 0.6f, 0.9f, 1}));
    }
  }
}

// The first step after gameOver shows the flash; 40 frames later it is hidden again, left white
// with alpha 0, and the run has reached GAME_OVER.
TEST(Death, FlashShakeAndFallThenTheRunIsSettled) {
  GameScene s({.runManager = RunManager::Running});
  s.BeginPlaying(GameMode::ENDLESS);
  s.gm->gameOver = true;
  s.Step();
  EXPECT_EQ(s.gm->gameState, GameState::DYING_INIT);
  EXPECT_TRUE(s.gm->flashScreenImage->gameObject().activeSelf());
  s.Step(40);
  EXPECT_FALSE(s.gm->flashScreenImage->gameObject().activeSelf());
  EXPECT_EQ(s.gm->flashScreenImage->color, (eng::Color{1, 1, 1, 0}));
  EXPECT_EQ(s.gm->gameState, GameState::GAME_OVER);
}

// With the switch on, the screen dims slowly instead of flashing white, and
// the camera swings less by the same random draws, so the run goes on alike.
TEST(Death, ReducedFlashingDimsSlowlyAndShakesLess) {
  struct Seen {
    eng::Color flash;
    std::vector<eng::Vec3> shake;
  };
  // Runs one whole death with the switch on or off and records the flash colour of the first frame
  // and ten frames of camera offset. Two separate scenes can be compared frame by frame because
  // both make the same random draws.
  const auto die = [](int32_t reduceFlashing) {
    GameScene s({.runManager = RunManager::Running});
    s.gm->cameraShakeAmount = {0.2f, 0.3f, 0};
    s.BeginPlaying(GameMode::ENDLESS);
    s.gm->saveData.reduceFlashing = reduceFlashing;
    s.gm->gameOver = true;
    s.Step();
    Seen seen{s.gm->flashScreenImage->color, {}};
    for (int i = 0; i < 10; ++i) {
      seen.shake.push_back(s.gm->cameraShakeOffset);
      s.Step();
    }
    s.Step(30);  // 0.68 s after the death
    EXPECT_EQ(s.gm->flashScreenImage->gameObject().activeSelf(), reduceFlashing == 1)
        << "the gentle dimming takes longer than the flash";
    return seen;
  };
  const Seen usual = die(0);
  const Seen gentle = die(1);
  // A scene in which nobody has died supplies the untouched colours to compare with.
  GameScene defaults({.runManager = RunManager::Running});
  EXPECT_EQ(usual.flash, defaults.gm->flashScreenImage->color);
  EXPECT_EQ(gentle.flash, defaults.gm->gentleFlashColor);
  ASSERT_EQ(usual.shake.size(), gentle.shake.size());
  bool shook = false;
  for (size_t i = 0; i < usual.shake.size(); ++i) {
    EXPECT_NEAR(gentle.shake[i].x, 0.3f * usual.shake[i].x, 1e-5f) << "frame " << i;
    EXPECT_NEAR(gentle.shake[i].y, 0.3f * usual.shake[i].y, 1e-5f) << "frame " << i;
    // If the camera never moved, both runs would be all zeros and the factor of 0.3 would hold for
    // nothing, so at least one real offset is required.
    shook = shook || usual.shake[i].x != 0;
  }
  EXPECT_TRUE(shook);
}

// Equalling the best of 12 is not a new high score, while 15 is. An ARCADE death adds to
// arcadeDeaths and leaves the best score alone, and the games played go from 4 to 5 in both modes.
TEST(Death, SettlingUpdatesAndSavesTheCounters) {
  struct Case {
    const char* what;
    GameMode mode;
    int32_t score, best;
    int32_t bestAfter;
    bool newHighScore;
    int32_t arcadeDeathsAfter;
  };
  const std::vector<Case> cases = {
      {"ENDLESS best beaten", GameMode::ENDLESS, 15, 12, 15, true, 0},
      {"ENDLESS best equalled", GameMode::ENDLESS, 12, 12, 12, false, 0},
      {"ARCADE", GameMode::ARCADE, 0, 12, 12, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SavedRun run;
    GameScene& s = run.s;
    s.Start();
    s.gm->saveData.bestScore = c.best;
    s.gm->saveData.numGamesPlayed = 4;
    s.BeginPlaying(c.mode);
    s.gm->score = c.score;
    s.DieAndSettle();
    ASSERT_EQ(s.gm->gameState, GameState::GAME_OVER);
    EXPECT_EQ(s.gm->newHighScore, c.newHighScore);
    const eng::PreferenceStore reread = run.Stored();
    // The default of -1 is a value the game would not store here, so a key missing from the file
    // fails even where 0 is expected.
    EXPECT_EQ(reread.GetInt("orvane.bestScore", -1), c.bestAfter);
    EXPECT_EQ(reread.GetInt("orvane.numGamesPlayed", -1), 5);
    EXPECT_EQ(reread.GetInt("orvane.arcadeDeaths", -1), c.arcadeDeathsAfter);
  }
}

TEST(Death, NewPetsAreAnnouncedBeforeTheGameOverPanel) {
  // Thresholds 10 and 30.
  struct Case {
    int32_t unlockedBefore, score;
    bool announced;
  };
  // A score of 31 passes both thresholds, so two pets are new. With both already unlocked, 12
  // brings nothing, and with one unlocked, 29 falls just short of 30.
  for (const Case& c : std::vector<Case>{{0, 31, true}, {2, 12, false}, {1, 29, false}}) {
    SCOPED_TRACE(c.score);
    GameScene s({.runManager = RunManager::Running});
    s.BeginPlaying(GameMode::ENDLESS);
    s.gm->numPetsUnlocked = c.unlockedBefore;
    s.gm->score = c.score;
    s.DieAndSettle();
    auto* screen = s.petUnlockScreen->GetComponent<PetUnlockScreen>();
    EXPECT_EQ(s.petUnlockScreen->activeSelf(), c.announced);
    if (!c.announced) {
      EXPECT_EQ(s.gm->gameState, GameState::GAME_OVER);
      continue;
    }
    EXPECT_EQ(s.gm->gameState, GameState::PET_UNLOCKED);
    EXPECT_EQ(screen->petPictureIndex, 0);
    EXPECT_EQ(screen->numNewPets, 2);
    // The count stays at its old value while the pets are being announced.
    EXPECT_EQ(s.gm->numPetsUnlocked, c.unlockedBefore);
    // Setting the flag by hand takes the place of going through the announcements; the next step
    // then moves on to GAME_OVER.
    screen->showedAllUnlocks = true;
    s.Step();
    EXPECT_EQ(s.gm->gameState, GameState::GAME_OVER);
    EXPECT_FALSE(s.petUnlockScreen->activeSelf());
  }
}

TEST(Death, PlayAgainGivesAFreshRunAtFullHealth) {
  GameScene s({.runManager = RunManager::Running});
  s.BeginPlaying(GameMode::ENDLESS);
  // Long enough for pillars to appear, so that finding none later proves they were cleared away.
  s.Step(130);
  ASSERT_GT(s.Pillars(), 0);
  s.DieAndSettle();
  // Raised after the death to pass the thresholds at 10 and 30, which is why the new run is
  // expected to count two unlocked pets.
  s.gm->saveData.bestScore = 31;
  s.gm->playAgainButtonPressed = 1;
  ASSERT_TRUE(s.StepUntil(GameState::WAIT_FOR_FLAP));
  EXPECT_EQ(s.hero->healthCurrent, s.hero->healthMax);
  EXPECT_EQ(s.gm->score, 0);
  EXPECT_FALSE(s.gm->gameOver);
  EXPECT_EQ(s.Pillars(), 0);
  EXPECT_EQ(s.gm->numPetsUnlocked, 2);
  EXPECT_EQ(s.gm->textTapToFly->text, "Tap, Tap, Tap...");
  EXPECT_TRUE(s.hero->spriteRenderer->enabled());
}


// The hero falls out of the sky in the pause between the end of a level and
// the fly-off. Whatever he does next, the next run starts at a level that
// exists and plays its stages from the first.
TEST(Death, InThePauseAfterALevelTheNextRunStartsCleanly) {
  struct Case {
    const char* what;
    // Counted from 0, so 2 is the last level. Passing it wraps the stored level round to 0, while
    // passing level 0 stores 1.
    int32_t levelPlayed;  // of three
    // 1 asks to play again at once, and 2 goes back to the home screen, from where the next mode
    // is chosen.
    int32_t playAgainButton;
    GameMode nextMode;
    int32_t storedLevelAfter;
  };
  const std::vector<Case> cases = {
      {"first level, play again", 0, 1, GameMode::ARCADE, 1},
      {"first level, home then ENDLESS", 0, 2, GameMode::ENDLESS, 1},
      {"last level, play again", 2, 1, GameMode::ARCADE, 0},
      {"last level, home then ARCADE", 2, 2, GameMode::ARCADE, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SavedRun run;
    GameScene& s = run.s;
    s.gm->arcadeStageCompleteScreen->SetActive(false);
    s.Start();
    s.gm->saveData.arcadeStage = c.levelPlayed;
    s.BeginPlaying(GameMode::ARCADE);
    s.Step();
    s.PassStage();
    ASSERT_EQ(s.gm->gameState, GameState::PLAYING);  // the pause has begun
    s.DieAndSettle();
    ASSERT_EQ(s.gm->gameState, GameState::GAME_OVER);
    // The level was passed before he died, so the advance counts and has to be in the file as well
    // as in memory.
    EXPECT_EQ(s.gm->saveData.arcadeStage, c.storedLevelAfter);
    EXPECT_EQ(run.Stored().GetInt("orvane.arcadeStage", -1), c.storedLevelAfter);

    s.gm->playAgainButtonPressed = c.playAgainButton;
    // The home route needs an extra press of start to choose the mode; after that both routes wait
    // for the first flap.
    if (c.playAgainButton == 2) {
      ASSERT_TRUE(s.StepUntil(GameState::WAIT_FOR_FIRST_INPUT));
      s.PressStart(c.nextMode);
    }
    ASSERT_TRUE(s.StepUntil(GameState::WAIT_FOR_FLAP));
    s.Tap();
    // If anything were left over from the pause, it would act in these 90 frames and show as a
    // changed state, a later stage or the level-complete screen.
    s.Step(90);  // well past the pause that followed the level
    EXPECT_EQ(s.gm->gameState, GameState::PLAYING);
    EXPECT_EQ(s.gm->CurrentStageIndex(), 0);
    EXPECT_FALSE(s.gm->arcadeStageCompleteScreen->activeSelf());
  }
}

// Adding one to the largest int32_t would overflow, which is undefined for signed numbers, so both
// counters must stay at that value when the run is settled and saved.
TEST(Death, CountersAtTheLargestStoredNumberStayThere) {
  SavedRun run;
  GameScene& s = run.s;
  s.Start();
  s.gm->saveData.numGamesPlayed = std::numeric_limits<int32_t>::max();
  s.gm->saveData.arcadeDeaths = std::numeric_limits<int32_t>::max();
  s.BeginPlaying(GameMode::ARCADE);
  s.DieAndSettle();
  const eng::PreferenceStore reread = run.Stored();
  EXPECT_EQ(reread.GetInt("orvane.numGamesPlayed"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(reread.GetInt("orvane.arcadeDeaths"), std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace Orvane
