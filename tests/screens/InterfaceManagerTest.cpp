#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/InterfaceManager.h"
#include "screens/ScreenTestScene.h"

namespace Orvane::screentest {
namespace {

using GameMode = GameManager::GameMode;

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kYellow{1, 0.92156863f, 0.015686275f, 1};

// The game-over panel as the scene lays it out, under the interface root
// tagged "InterfaceManager".
class InterfaceManagerTest : public ::testing::Test {
 protected:
  InterfaceManagerTest() {
    eng::GameObject* root = world.Object("Interface");
    root->SetTag("InterfaceManager");
    ui = root->AddComponent<InterfaceManager>();
    eng::GameObject* panel = world.Object("GameOver", root);
    ui->gameObjectGameOver = panel;
    ui->buttonSettings = world.Button("Settings", panel);
    ui->soundButtonsArea = world.Object("SoundButtons", panel);
    soundFXFrames = Switch("SoundFX");
    musicFrames = Switch("Music");
    ui->buttonSoundFX = soundFXFrames->gameObject().GetComponent<eng::UiButton>();
    ui->buttonMusic = musicFrames->gameObject().GetComponent<eng::UiButton>();
    ui->imageDarken = world.Image("Darken", root);
    ui->textGameOverHeader = world.Text("Header", panel);
    ui->scorePanel = world.Object("ScorePanel", panel);
    ui->textScore = world.Text("Score", ui->scorePanel.Get());
    ui->textBest = world.Text("Best", ui->scorePanel.Get());
    ui->arcadePanel = world.Object("ArcadePanel", panel);
    ui->textArcadeStage = world.Text("Stage", ui->arcadePanel.Get());
    ui->textPetButton = world.Text("PetCaption", panel);
    petFrames = world.Frames("PetPicture", 6, panel);
    ui->imagePetButton = petFrames->gameObject().GetComponent<eng::UiImage>();
    ui->imageArrayScriptPetButton = petFrames;
    ui->petHighlight = world.Object("PetHighlight", panel);
    ui->button_DEBUGreset = world.Button("DebugReset", panel);
    ui->textCredits = world.Text("Credits", panel);
    ui->textPetHelp = world.Text("PetHelp", panel);
    petHelpShows = ui->textPetHelp->gameObject().AddComponent<ShowCounter>();
    ui->textGameVersion = world.Text("Version", panel);
    world.Activate();
  }

  ImageArrayScript* Switch(const std::string& name) {
    ImageArrayScript* frames = world.Frames(name, 2, ui->soundButtonsArea.Get());
    frames->gameObject().AddComponent<eng::UiButton>();
    return frames;
  }

  // Starts the interface, then ends a run with these results.
  void ShowAfterRun(GameMode mode, int32_t score, bool newBest) {
    world.Step();
    world.manager->gameMode = mode;
    world.manager->score = score;
    world.manager->newHighScore = newBest;
    ui->ShowGameOver();
  }

  void Press(const char* handler) { ASSERT_TRUE(ui->CallMethod(handler)) << handler; }

  ScreenTestScene world;
  InterfaceManager* ui = nullptr;
  ImageArrayScript* soundFXFrames = nullptr;
  ImageArrayScript* musicFrames = nullptr;
  ImageArrayScript* petFrames = nullptr;
  ShowCounter* petHelpShows = nullptr;
};

TEST_F(InterfaceManagerTest, StartsHiddenWithTheVersionAndTheDebugResetOnlyInDeveloperBuilds) {
  world.Step();
  EXPECT_EQ(ui->textGameVersion->text, "P.1.6");
  EXPECT_FALSE(ui->gameObjectGameOver->activeSelf());
  EXPECT_FALSE(ui->textCredits->gameObject().activeSelf());
  EXPECT_FALSE(ui->textPetHelp->gameObject().activeSelf());
#if ORVANE_DEBUG_TOOLS
  EXPECT_TRUE(ui->button_DEBUGreset->gameObject().activeSelf());
#else
  EXPECT_FALSE(ui->button_DEBUGreset->gameObject().activeSelf());
#endif
}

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
    world.manager->saveData.arcadeStage = c.arcadeStage;
    world.manager->saveData.bestScore = 42;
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
    world.sounds.played.clear();
    Press("ButtonPressed_Home");
  }
}

TEST_F(InterfaceManagerTest, ANewBestFlashesYellowAndWhiteUntilAButtonStopsIt) {
  ShowAfterRun(GameMode::ENDLESS, 30, true);
  EXPECT_EQ(ui->textGameOverHeader->text, "new best!");
  // Sampled between the changes, which come every flashDuration, yellow first.
  const std::vector<std::pair<double, eng::Color>> expected{
      {0.1, kWhite},  {0.45, kWhite}, {0.55, kYellow}, {0.95, kYellow},
      {1.1, kWhite},  {1.45, kWhite}, {1.6, kYellow}};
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

  world.manager->newHighScore = false;
  ui->ShowGameOver();
  EXPECT_EQ(ui->textGameOverHeader->text, "game over");
  world.Step(60);
  EXPECT_EQ(ui->textScore->color, kWhite);
  EXPECT_EQ(ui->textBest->color, kWhite);
}

TEST_F(InterfaceManagerTest, PlayAgainAndHomeTellTheRunManagerAndHideThePanel) {
  for (const auto& [handler, request] :
       {std::pair{"ButtonPressed_PlayAgain", 1}, std::pair{"ButtonPressed_Home", 2}}) {
    SCOPED_TRACE(handler);
    world.manager->playAgainButtonPressed = 0;
    ShowAfterRun(GameMode::ENDLESS, 3, false);
    const int pressesHeard = world.sounds.Count(SoundId::SOUND_FX_BUTTON_PRESS);
    Press(handler);
    EXPECT_EQ(world.manager->playAgainButtonPressed, request);
    EXPECT_FALSE(ui->gameObject().activeSelf());
    EXPECT_FALSE(ui->gameObjectGameOver->activeSelf());
    EXPECT_FALSE(ui->imageDarken->gameObject().activeSelf());
    EXPECT_EQ(world.sounds.Count(SoundId::SOUND_FX_BUTTON_PRESS), pressesHeard + 1);
  }
}

TEST_F(InterfaceManagerTest, ThePetButtonCyclesThroughTheUnlockedPetsAndSavesEachPress) {
  world.SetPetThresholds({10, 20, 30});
  world.manager->saveData.bestScore = 25;  // two pets
  ShowAfterRun(GameMode::ENDLESS, 25, false);
  for (int32_t expected : {1, 2, 0, 1}) {
    Press("ButtonPressed_Pet");
    EXPECT_EQ(world.manager->saveData.selectedPet, expected);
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
  Press("ButtonPressed_Credits");
  const int helpShows = petHelpShows->shown;

  Press("ButtonPressed_Pet");
  EXPECT_EQ(world.manager->saveData.selectedPet, 0);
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
  world.manager->numPetsUnlocked = 1;
  for (const auto& [score, marked] : {std::pair{15, false}, std::pair{20, true}}) {
    SCOPED_TRACE(score);
    ShowAfterRun(GameMode::ENDLESS, score, false);
    EXPECT_EQ(ui->petHighlight->activeSelf(), marked);
    Press("ButtonPressed_Home");
  }
  ShowAfterRun(GameMode::ENDLESS, 20, false);
  Press("ButtonPressed_Pet");
  EXPECT_FALSE(ui->petHighlight->activeSelf());
}

// The switch reaches the sound manager and the store before the button sound
// is asked for: switching effects off is silent, switching them on is heard.
TEST_F(InterfaceManagerTest, TheSoundSwitchesApplyAndSaveBeforeTheButtonSound) {
  struct Case {
    const char* handler;
    int32_t SaveData::*flag;
    int32_t stored;
    int32_t after;
    bool pressHeard;
  };
  const Case cases[] = {
      {"ButtonPressed_SoundFX", &SaveData::soundFXOn, 1, 0, false},
      {"ButtonPressed_SoundFX", &SaveData::soundFXOn, 0, 1, true},
      {"ButtonPressed_SoundFX", &SaveData::soundFXOn, 2, 1, true},
      {"ButtonPressed_Music", &SaveData::musicOn, 1, 0, true},
      {"ButtonPressed_Music", &SaveData::musicOn, 2, 1, true},
  };
  world.Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.handler << " from " << c.stored);
    world.manager->saveData.*c.flag = c.stored;
    world.manager->GameSoundLogic();
    Press("ButtonPressed_Settings");
    ImageArrayScript* frames = c.flag == &SaveData::soundFXOn ? soundFXFrames : musicFrames;
    EXPECT_EQ(frames->shownIndex(), c.stored == 1 ? 0 : 1);

    int32_t storedWhenHeard = -1;
    world.sounds.onPlay = [&](SoundId id) {
      if (id == SoundId::SOUND_FX_BUTTON_PRESS) storedWhenHeard = world.Stored().*c.flag;
    };
    world.sounds.played.clear();
    Press(c.handler);
    world.sounds.onPlay = nullptr;

    EXPECT_EQ(world.manager->saveData.*c.flag, c.after);
    EXPECT_EQ(frames->shownIndex(), c.after == 1 ? 0 : 1);
    EXPECT_EQ(world.Stored().*c.flag, c.after);
    EXPECT_EQ(world.sounds.Count(SoundId::SOUND_FX_BUTTON_PRESS), c.pressHeard ? 1 : 0);
    if (c.pressHeard) {
      EXPECT_EQ(storedWhenHeard, c.after);
    }
  }
}

TEST_F(InterfaceManagerTest, ASwitchValueOtherThanOneShowsOffAtStart) {
  world.manager->saveData.soundFXOn = 2;
  world.manager->saveData.musicOn = 0;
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

  ui->ShowGameOver();
  EXPECT_TRUE(ui->buttonSettings->gameObject().activeSelf());
  EXPECT_FALSE(ui->soundButtonsArea->activeSelf());
  EXPECT_FALSE(ui->textCredits->gameObject().activeSelf());
}

TEST_F(InterfaceManagerTest, DebugResetClearsTheRecordButTheButtonsKeepShowingTheOldValues) {
  world.SetPetThresholds({10});
  world.manager->saveData.soundFXOn = 0;
  world.manager->saveData.bestScore = 12;
  world.manager->saveData.selectedPet = 1;
  ShowAfterRun(GameMode::ENDLESS, 12, false);
  Press("ButtonPressed_Settings");
  world.saver->Save();

  Press("ButtonPressed_DEBUG_Reset");
  EXPECT_EQ(world.manager->saveData.soundFXOn, 1);
  EXPECT_EQ(world.manager->saveData.bestScore, 0);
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
  store->GotoGamePageInStore();
  store->storePageUrl = "https://example.com/orvane";
  store->GotoGamePageInStore();
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/orvane"});
}

}  // namespace
}  // namespace Orvane::screentest
