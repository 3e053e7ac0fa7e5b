/*
 * Runs the game-over interface inside a test scene that includes its panel. A test sets the run's
 * mode, score and new-best flag on the run manager, calls ShowGameOver and presses buttons by
 * handler name, then compares the panel, the saved data, the stored copy and the sounds played.
 * The interface needs one step to start before it is shown, and ShowAfterRun takes care of that.
 * Several tests loop over cases in a single scene, so they reset or count relative to whatever the
 * previous case left. The store page test stands apart and builds a bare scene of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/InterfaceManager.h"
#include "testkit/GameScene.h"

namespace Orvane {
namespace {

using testkit::GameScene;
using testkit::ShowCounter;
using testkit::Shown;
using testkit::SoundId;

using GameMode = GameManager::GameMode;

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kYellow{1, 0.92156863f, 0.015686275f, 1};

// The game-over panel as the scene lays it out, under the interface root
// tagged "InterfaceManager".
testkit::SceneParts WithThePanel() {
  testkit::SceneParts parts = testkit::ScreenWorld();
  parts.gameOverPanel = true;
  return parts;
}

class InterfaceManagerTest : public ::testing::Test {
 protected:
  InterfaceManagerTest() {
    // The member initialisers below have already run at this point, so ui is set. The counter is
    // attached before the scene is activated, and the tests compare differences in its count.
    petHelpShows = ui->textPetHelp->gameObject().AddComponent<ShowCounter>();
    world.Activate();
  }

  // The frames sit on the same object as the button, so they are looked up from there.
  static ImageArrayScript* FramesOf(const eng::UiButton& button) {
    return button.gameObject().GetComponent<ImageArrayScript>();
  }

  // Starts the interface, then ends a run with these results.
  void ShowAfterRun(GameMode mode, int32_t score, bool newBest) {
    // The step lets the interface finish starting, which leaves the panel hidden. The results are
    // set after it and before ShowGameOver, which reads them when it is called.
    world.Step();
    world.gm->gameMode = mode;
    world.gm->score = score;
    world.gm->newHighScore = newBest;
    ui->ShowGameOver();
  }

  // Presses go by handler name, and an unknown name fails here instead of passing as a button that
  // did nothing.
  void Press(const char* handler) { ASSERT_TRUE(ui->CallMethod(handler)) << handler; }

  // The order of these members matters: ui is read from world, and the frame pointers are read
  // from ui. Members are initialised in the order they are declared, so moving world or ui down
  // would read them before they exist.
  GameScene world{WithThePanel()};
  InterfaceManager* ui = world.ui;
  ImageArrayScript* soundFXFrames = FramesOf(*ui->buttonSoundFX);
  ImageArrayScript* musicFrames = FramesOf(*ui->buttonMusic);
  ImageArrayScript* reduceFlashingFrames = FramesOf(*ui->buttonReduceFlashing);
  ImageArrayScript* petFrames = ui->imageArrayScriptPetButton.Get();
  ShowCounter* petHelpShows = nullptr;
};

// The version text is the compiled-in version after "P.". The debug switch is also settled at
// compile time, so one build checks just one of the two branches.
TEST_F(InterfaceManagerTest, StartsHiddenWithTheVersionAndTheDebugResetOnlyInDeveloperBuilds) {
  world.Step();
  EXPECT_EQ(ui->textGameVersion->text, std::string("P.") + ORVANE_VERSION);
  EXPECT_FALSE(ui->gameObjectGameOver->activeSelf());
  EXPECT_FALSE(ui->textCredits->gameObject().activeSelf());
  EXPECT_FALSE(ui->textPetHelp->gameObject().activeSelf());
#if ORVANE_DEBUG_TOOLS
  EXPECT_TRUE(ui->button_DEBUGreset->gameObject().activeSelf());
#else
  EXPECT_FALSE(ui->button_DEBUGreset->gameObject().activeSelf());
#endif
}

// Stages are stored from 0 and displayed from 1, so a stored 3 reads "stage 4". Score and best are
// filled in for ARCADE as well, although their panel is hidden there.
TEST_F(InterfaceManagerTest, ShowsTheBlockOfTheModeThatWasPlayed) {
  struct Case {
    GameMode mode;
    int32_t arcadeStage;
    bool scores;
    const char* stageText;
  };
  for (const Case& c : {Case{GameMode::ARCADE, 0, false, "stage 1"},
                        Case{GameMode::ARCADE, 3, false, "stage 4"},
                        Case{GameMode::ENDLESS, 0, true, ""}}) {
    SCOPED_TRACE(c.stageText);
    world.gm->saveData.arcadeStage = c.arcadeStage;
    world.gm->saveData.bestScore = 42;
    // Cleared so that the ENDLESS case can expect an empty text: a leftover "stage 4" would hide
    // whether the text had been written.
    ui->textArcadeStage->text.clear();
    ShowAfterRun(c.mode, 17, false);
    EXPECT_TRUE(ui->gameObject().activeSelf());
    EXPECT_TRUE(Shown(*ui->imageDarken));
    EXPECT_TRUE(ui->gameObjectGameOver->activeInHierarchy());
    EXPECT_EQ(ui->scorePanel->activeSelf(), c.scores);
    EXPECT_EQ(ui->arcadePanel->activeSelf(), !c.scores);
    EXPECT_EQ(ui->textArcadeStage->text, c.stageText);
    EXPECT_EQ(ui->textScore->text, "17");
    EXPECT_EQ(ui->textBest->text, "42");
    EXPECT_EQ(ui->textGameOverHeader->text, "game over");
    EXPECT_EQ(world.sounds.Count(SoundId::MUSIC_GAME_OVER_NEW_HIGH_SCORE), 1);
    // Emptying the list lets the next case again expect exactly one game-over tune. Home then
    // hides the panel, so the next show starts from a hidden state.
    world.sounds.played.clear();
    Press("ButtonPressed_Home");
  }
}

// The samples fit changes at 0.5, 1.0 and 1.5 seconds, each taken at least 0.05 seconds away from
// a change so that frame rounding cannot move it to the other side.
TEST_F(InterfaceManagerTest, ANewBestFlashesYellowAndWhiteUntilAButtonStopsIt) {
  ShowAfterRun(GameMode::ENDLESS, 30, true);
  EXPECT_EQ(ui->textGameOverHeader->text, "new best!");
  // Sampled between the changes, which come every flashDuration, yellow first.
  const std::vector<std::pair<double, eng::Color>> expected{
      {0.1, kWhite},  {0.45, kWhite}, {0.55, kYellow}, {0.95, kYellow},
      {1.1, kWhite},  {1.45, kWhite}, {1.6, kYellow}};
  // Times are measured from the moment of showing, because the scene clock has already advanced
  // during the start.
  const double shownAt = world.scene.Now();
  for (const auto& [seconds, color] : expected) {
    world.StepUntil([&] { return world.scene.Now() - shownAt >= seconds; });
    EXPECT_EQ(ui->textScore->color, color) << seconds << " s";
    EXPECT_EQ(ui->textBest->color, color) << seconds << " s";
  }

  Press("ButtonPressed_PlayAgain");
  world.Step(60);
  EXPECT_EQ(ui->textScore->color, kYellow) << "left as it was";
  EXPECT_EQ(ui->textBest->color, kYellow);

  // The press left both texts yellow. Showing the panel for a run without a new best has to bring
  // them back to white, or the old colour would suggest a record.
  world.gm->newHighScore = false;
  ui->ShowGameOver();
  EXPECT_EQ(ui->textGameOverHeader->text, "game over");
  world.Step(60);
  EXPECT_EQ(ui->textScore->color, kWhite);
  EXPECT_EQ(ui->textBest->color, kWhite);
}

// The run manager learns of the choice through a number: 1 asks for another run and 2 for the
// start screen.
TEST_F(InterfaceManagerTest, PlayAgainAndHomeTellTheRunManagerAndHideThePanel) {
  for (const auto& [handler, request] :
       {std::pair{"ButtonPressed_PlayAgain", 1}, std::pair{"ButtonPressed_Home", 2}}) {
    SCOPED_TRACE(handler);
    // Put back to 0 so that the number checked below comes from this press. Sounds are not cleared
    // between the cases, hence the count relative to pressesHeard.
    world.gm->playAgainButtonPressed = 0;
    ShowAfterRun(GameMode::ENDLESS, 3, false);
    const int pressesHeard = world.sounds.Count(SoundId::SOUND_FX_BUTTON_PRESS);
    Press(handler);
    EXPECT_EQ(world.gm->playAgainButtonPressed, request);
    EXPECT_FALSE(ui->gameObject().activeSelf());
    EXPECT_FALSE(ui->gameObjectGameOver->activeSelf());
    EXPECT_FALSE(ui->imageDarken->gameObject().activeSelf());
    EXPECT_EQ(world.sounds.Count(SoundId::SOUND_FX_BUTTON_PRESS), pressesHeard + 1);
  }
}

TEST_F(InterfaceManagerTest, ThePetButtonCyclesThroughTheUnlockedPetsAndSavesEachPress) {
  world.SetPetThresholds({10, 20, 30});
  world.gm->saveData.bestScore = 25;  // two pets
  ShowAfterRun(GameMode::ENDLESS, 25, false);
  // A best of 25 reaches the thresholds 10 and 20 but not 30. From no pet the presses therefore
  // give 1, 2, back to 0, and 1 again, and choice n shows frame n - 1.
  for (int32_t expected : {1, 2, 0, 1}) {
    Press("ButtonPressed_Pet");
    EXPECT_EQ(world.gm->saveData.selectedPet, expected);
    EXPECT_EQ(world.Stored().selectedPet, expected);
    EXPECT_EQ(ui->textPetButton->gameObject().activeSelf(), expected == 0);
    EXPECT_EQ(ui->imagePetButton->gameObject().activeSelf(), expected != 0);
    if (expected != 0) {
      EXPECT_EQ(petFrames->shownIndex(), expected - 1);
    }
    EXPECT_EQ(world.pet->activeSelf(), expected != 0) << "the companion follows the choice";
  }
  EXPECT_FALSE(ui->textPetHelp->gameObject().activeSelf());
}

TEST_F(InterfaceManagerTest, ThePetButtonWithoutPetsExplainsAndStillSaves) {
  world.SetPetThresholds({10, 20});
  ShowAfterRun(GameMode::ENDLESS, 4, false);
  // The credits are opened first so that the pet press can be seen to close them when its help
  // appears. The help count is taken afterwards, so only pet presses add to it.
  Press("ButtonPressed_Credits");
  const int helpShows = petHelpShows->shown;

  Press("ButtonPressed_Pet");
  EXPECT_EQ(world.gm->saveData.selectedPet, 0);
  EXPECT_TRUE(ui->textPetHelp->gameObject().activeSelf());
  EXPECT_EQ(petHelpShows->shown, helpShows + 1);
  EXPECT_FALSE(ui->textCredits->gameObject().activeSelf());
  EXPECT_EQ(world.Stored().selectedPet, 0);
  EXPECT_TRUE(ui->textPetButton->gameObject().activeSelf());

  Press("ButtonPressed_Pet");
  EXPECT_EQ(petHelpShows->shown, helpShows + 2) << "each press restarts the help's animation";
}

TEST_F(InterfaceManagerTest, PetHighlightMarksARunThatUnlockedAPet) {
  world.SetPetThresholds({10, 20});
  // One pet was unlocked before the run. A score of 15 still reaches only the threshold 10, so
  // nothing is new, while 20 reaches the second and turns the highlight on.
  world.gm->numPetsUnlocked = 1;
  for (const auto& [score, marked] : {std::pair{15, false}, std::pair{20, true}}) {
    SCOPED_TRACE(score);
    ShowAfterRun(GameMode::ENDLESS, score, false);
    EXPECT_EQ(ui->petHighlight->activeSelf(), marked);
    Press("ButtonPressed_Home");
  }
  ShowAfterRun(GameMode::ENDLESS, 20, false);
  // Pressing the pet button takes the highlight away, so the mark lasts only until the player has
  // looked.
  Press("ButtonPressed_Pet");
  EXPECT_FALSE(ui->petHighlight->activeSelf());
}

// The switch reaches the sound manager and the store before the button sound
// is asked for: switching effects off is silent, switching them on is heard.
// The flashing switch shows its crossed-out frame while flashing is reduced.
TEST_F(InterfaceManagerTest, TheSwitchesApplyAndSaveBeforeTheButtonSound) {
  struct Case {
    const char* handler;
    // A pointer to the saved field lets the same loop check the live record and the stored copy
    // for three different switches.
    int32_t SaveData::*flag;
    ImageArrayScript* frames;
    int32_t stored;
    int frameBefore;
    int32_t after;
    int frameAfter;
    bool pressHeard;
  };
  const Case cases[] = {
      {"ButtonPressed_SoundFX", &SaveData::soundFXOn, soundFXFrames, 1, 0, 0, 1, false},
      {"ButtonPressed_SoundFX", &SaveData::soundFXOn, soundFXFrames, 0, 1, 1, 0, true},
      {"ButtonPressed_SoundFX", &SaveData::soundFXOn, soundFXFrames, 2, 1, 1, 0, true},
      {"ButtonPressed_Music", &SaveData::musicOn, musicFrames, 1, 0, 0, 1, true},
      {"ButtonPressed_Music", &SaveData::musicOn, musicFrames, 2, 1, 1, 0, true},
      {"ButtonPressed_ReduceFlashing", &SaveData::reduceFlashing, reduceFlashingFrames, 0, 0, 1, 1, true},
      {"ButtonPressed_ReduceFlashing", &SaveData::reduceFlashing, reduceFlashingFrames, 1, 1, 0, 0, true},
      {"ButtonPressed_ReduceFlashing", &SaveData::reduceFlashing, reduceFlashingFrames, 5, 0, 1, 1, true},
  };
  world.Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.handler << " from " << c.stored);
    world.gm->saveData.*c.flag = c.stored;
    // Applies the value just written to the sound manager, so that whether the press is heard
    // depends on this case and not on the one before.
    world.gm->GameSoundLogic();
    Press("ButtonPressed_Settings");
    ImageArrayScript* frames = c.frames;
    EXPECT_EQ(frames->shownIndex(), c.frameBefore);

    // No switch value in the table is -1, so it would show that the sound never came. The callback
    // reads the store at the moment of the sound, which proves that saving came first.
    int32_t storedWhenHeard = -1;
    world.sounds.onPlay = [&](SoundId id) {
      if (id == SoundId::SOUND_FX_BUTTON_PRESS) storedWhenHeard = world.Stored().*c.flag;
    };
    // Drops the sound of the settings press, leaving only what the switch itself causes.
    world.sounds.played.clear();
    Press(c.handler);
    // The callback holds references to locals of this loop pass, so it is removed before they go
    // out of scope.
    world.sounds.onPlay = nullptr;

    EXPECT_EQ(world.gm->saveData.*c.flag, c.after);
    EXPECT_EQ(frames->shownIndex(), c.frameAfter);
    EXPECT_EQ(world.Stored().*c.flag, c.after);
    EXPECT_EQ(world.sounds.Count(SoundId::SOUND_FX_BUTTON_PRESS), c.pressHeard ? 1 : 0);
    if (c.pressHeard) {
      EXPECT_EQ(storedWhenHeard, c.after);
    }
  }
}

TEST_F(InterfaceManagerTest, ASwitchValueOtherThanOneShowsOffAtStart) {
  // Both values are set before the first step, because starting is what sets the frames here. A
  // stored 2 and a stored 0 both give the off frame.
  world.gm->saveData.soundFXOn = 2;
  world.gm->saveData.musicOn = 0;
  world.Step();
  EXPECT_EQ(soundFXFrames->shownIndex(), 1);
  EXPECT_EQ(musicFrames->shownIndex(), 1);
}

TEST_F(InterfaceManagerTest, EachShowingResetsTheSettingsArea) {
  ShowAfterRun(GameMode::ENDLESS, 1, false);
  Press("ButtonPressed_Settings");
  EXPECT_FALSE(ui->buttonSettings->gameObject().activeSelf());
  EXPECT_TRUE(ui->soundButtonsArea->activeSelf());
  Press("ButtonPressed_Credits");
  Press("ButtonPressed_Home");

  // Called directly, since the interface has already started. The settings area and the credits
  // were left open by the presses above, so their closing comes from this show.
  ui->ShowGameOver();
  EXPECT_TRUE(ui->buttonSettings->gameObject().activeSelf());
  EXPECT_FALSE(ui->soundButtonsArea->activeSelf());
  EXPECT_FALSE(ui->textCredits->gameObject().activeSelf());
}

TEST_F(InterfaceManagerTest, DebugResetClearsTheRecordButTheButtonsKeepShowingTheOldValues) {
  world.SetPetThresholds({10});
  world.gm->saveData.soundFXOn = 0;
  world.gm->saveData.bestScore = 12;
  world.gm->saveData.selectedPet = 1;
  ShowAfterRun(GameMode::ENDLESS, 12, false);
  Press("ButtonPressed_Settings");
  // Saved first so that the store holds a best of 12, which the reset then has to remove.
  world.saver->Save();

  Press("ButtonPressed_DEBUG_Reset");
  EXPECT_EQ(world.gm->saveData.soundFXOn, 1);
  EXPECT_EQ(world.gm->saveData.bestScore, 0);
  // The three outcomes can be told apart: 12 would be the old save, 0 a save of the cleared
  // record, and -7 is what reading the empty store gives.
  EXPECT_EQ(world.Stored().bestScore, -7) << "the store is empty and nothing was saved";
  EXPECT_EQ(soundFXFrames->shownIndex(), 1);
  EXPECT_TRUE(ui->imagePetButton->gameObject().activeSelf());
}

TEST(InterfaceManagerStorePageTest, OpensOnlyWhenTheSceneGivesItsAddress) {
  std::vector<std::string> opened;
  eng::SceneServices services;
  services.openUrl = [&](const std::string& url) { opened.push_back(url); };
  eng::Scene withUrls(services);
  auto* store = withUrls.CreateObject("Interface")->AddComponent<InterfaceManager>();
  // The first call comes before the address is set and must open nothing, so the list ends with
  // the single entry from the second call.
  store->GotoGamePageInStore();
  store->storePageUrl = "https://example.com/orvane";
  store->GotoGamePageInStore();
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/orvane"});
}

}  // namespace
}  // namespace Orvane
