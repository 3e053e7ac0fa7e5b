/*
 * Drives the start screen by hand: the fixture builds it as a hidden object in a test scene, and
 * each test loads progress into the run manager, shows the screen and presses buttons by handler
 * name. Results are read from the run manager's mode and saved data, the stored copy, the button
 * sound count and which objects are active. A press has to come after a show, because showing is
 * when the loaded progress reaches the screen. The pressed flag is static, so it is the one piece
 * of state that outlives a fixture and has to be cleared around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "screens/GameStartScreenManager.h"
#include "testkit/GameScene.h"

namespace Orvane {
namespace {

using testkit::GameScene;
using testkit::ShowCounter;
using testkit::Shown;
using testkit::SoundId;

using GameMode = GameManager::GameMode;

constexpr const char* kEndlessLocked = "Defeat a Boss in Arcade mode to unlock Endless mode.";
constexpr const char* kPetsLocked = "Defeat Bosses in Endless mode to unlock pets.";

// The start screen as the run manager shows it at the start of the game.
class GameStartScreenManagerTest : public ::testing::Test {
 protected:
  // Takes the stored file as an argument so that a derived fixture can begin with damaged
  // progress. The default member initialiser of world is then not used, and the scene is built
  // once, from this file.
  explicit GameStartScreenManagerTest(const std::string& storedFile = "") : world(testkit::ScreenWorld(storedFile)) {
    // The flag is static, so a test that started a game would otherwise leave it true for the next
    // one. The destructor clears it again for tests outside this fixture.
    GameStartScreenManager::GameStartPressed = false;
    eng::GameObject* root = world.Object("StartScreen");
    screen = root->AddComponent<GameStartScreenManager>();
    screen->textPetButton = world.Text("PetCaption", root);
    petFrames = world.Frames("PetPicture", 6, root);
    screen->imagePetButton = petFrames->gameObject().GetComponent<eng::UiImage>();
    screen->imageArrayScriptPetButton = petFrames;
    screen->imageEndlessLock = world.Image("EndlessLock", root);
    screen->textHelp = world.Text("Help", root);
    // Counts how often the help object is shown, which tells a restarted help from one that simply
    // stayed visible.
    helpShows = screen->textHelp->gameObject().AddComponent<ShowCounter>();
    screen->textRepairNotice = world.Text("RepairNotice", root);
    screen->textBest = world.Text("Best", root);
    // The root is made inactive before the scene is activated, so the first show happens in
    // ShowWith, after the test has set its progress.
    root->SetActive(false);
    world.Activate();
    world.SetPetThresholds({10, 20, 30});
  }
  ~GameStartScreenManagerTest() override { GameStartScreenManager::GameStartPressed = false; }

  // With this progress loaded, the run manager shows the start screen.
  void ShowWith(int32_t endlessUnlocked, int32_t bestScore, int32_t selectedPet = 0) {
    // The progress is written before the screen becomes active, and the step then lets one frame
    // run. In the other order the first show would use the previous values.
    world.gm->saveData.endlessUnlocked = endlessUnlocked;
    world.gm->saveData.bestScore = bestScore;
    world.gm->saveData.selectedPet = selectedPet;
    screen->gameObject().SetActive(true);
    world.Step();
  }

  // The assertion catches a misspelt or removed handler. A failure here leaves only this helper,
  // so the test that called it carries on.
  void Press(const char* handler) { ASSERT_TRUE(screen->CallMethod(handler)) << handler; }
  int ButtonSounds() const { return world.sounds.Count(SoundId::SOUND_FX_BUTTON_PRESS); }

  GameScene world{testkit::ScreenWorld()};
  GameStartScreenManager* screen = nullptr;
  ImageArrayScript* petFrames = nullptr;
  ShowCounter* helpShows = nullptr;
};

// Either condition is enough: a best score of 5 opens Endless even with the flag at 0. A locked
// press still makes its sound but leaves the screen up and the mode unchanged.
TEST_F(GameStartScreenManagerTest, EndlessOpensWithTheUnlockFlagOrAnyBestScore) {
  struct Case {
    int32_t endlessUnlocked;
    int32_t bestScore;
    bool open;
  };
  for (const Case& c : {Case{0, 0, false}, Case{1, 0, true}, Case{0, 5, true}}) {
    SCOPED_TRACE(testing::Message() << "unlocked " << c.endlessUnlocked << ", best " << c.bestScore);
    // The cases share one scene, so what an earlier open case left behind, a pressed flag and
    // ENDLESS mode, is put back first. Starting from ARCADE makes a wrong mode change visible.
    GameStartScreenManager::GameStartPressed = false;
    screen->textHelp->text.clear();
    world.gm->gameMode = GameMode::ARCADE;
    ShowWith(c.endlessUnlocked, c.bestScore);
    EXPECT_EQ(Shown(*screen->imageEndlessLock), !c.open);

    const int helpShowsBefore = helpShows->shown;
    const int soundsBefore = ButtonSounds();
    Press("ButtonPressed_Endless");
    EXPECT_EQ(ButtonSounds(), soundsBefore + 1);
    EXPECT_EQ(GameStartScreenManager::GameStartPressed, c.open);
    EXPECT_EQ(screen->gameObject().activeSelf(), !c.open);
    if (c.open) {
      EXPECT_EQ(world.gm->gameMode, GameMode::ENDLESS);
      EXPECT_FALSE(screen->textHelp->gameObject().activeSelf());
    } else {
      EXPECT_EQ(world.gm->gameMode, GameMode::ARCADE);
      EXPECT_EQ(screen->textHelp->text, kEndlessLocked);
      EXPECT_EQ(helpShows->shown, helpShowsBefore + 1) << "the help's animation restarts";
    }
    screen->gameObject().SetActive(false);
  }
}

// A best that arrives while the screen is up (from the game services) shows
// at once.
TEST_F(GameStartScreenManagerTest, TheEndlessBestShowsOnceThereIsOne) {
  // The text is a pattern, and {best} is replaced by the score, so 42 gives "best 42".
  screen->bestText = "best {best}";
  ShowWith(0, 0);
  EXPECT_FALSE(screen->textBest->gameObject().activeSelf());
  world.gm->saveData.bestScore = 42;
  world.Step();
  EXPECT_TRUE(Shown(*screen->textBest));
  EXPECT_EQ(screen->textBest->text, "best 42");
}

TEST_F(GameStartScreenManagerTest, ArcadeStartsAGameAndHidesTheScreenAtOnce) {
  ShowWith(0, 0);
  // With no progress this press is refused and leaves the help visible, which gives the Arcade
  // press something to hide. It also accounts for the first of the two sounds.
  Press("ButtonPressed_Endless");
  ASSERT_TRUE(screen->textHelp->gameObject().activeSelf());

  Press("ButtonPressed_Arcade");
  EXPECT_TRUE(GameStartScreenManager::GameStartPressed);
  EXPECT_EQ(world.gm->gameMode, GameMode::ARCADE);
  EXPECT_FALSE(screen->gameObject().activeSelf());
  EXPECT_FALSE(screen->textHelp->gameObject().activeSelf());
  EXPECT_EQ(ButtonSounds(), 2);
}

TEST_F(GameStartScreenManagerTest, ThePetButtonExplainsWhilePetsAreLockedAndStillSaves) {
  ShowWith(0, 0);
  Press("ButtonPressed_Pet");
  EXPECT_EQ(screen->textHelp->text, kPetsLocked);
  EXPECT_TRUE(screen->textHelp->gameObject().activeSelf());
  EXPECT_EQ(world.gm->saveData.selectedPet, 0);
  EXPECT_EQ(world.Stored().selectedPet, 0);
  EXPECT_TRUE(screen->textPetButton->gameObject().activeSelf());
  EXPECT_EQ(ButtonSounds(), 1);
}

TEST_F(GameStartScreenManagerTest, ThePetButtonCyclesThroughTheUnlockedPets) {
  // The thresholds are 10, 20 and 30, and reaching one exactly is enough, so 20 unlocks two.
  // Choices count from 1 and frames from 0, so choice 1 shows frame 0.
  ShowWith(1, 20, 1);  // two pets, the first chosen
  const int helpShowsBefore = helpShows->shown;
  EXPECT_FALSE(screen->textPetButton->gameObject().activeSelf());
  EXPECT_EQ(petFrames->shownIndex(), 0);

  // From choice 1 the presses give 2, then 0 for no pet, then 1 again. At 0 the caption replaces
  // the picture, so the frame is not compared.
  for (int32_t expected : {2, 0, 1}) {
    Press("ButtonPressed_Pet");
    EXPECT_EQ(world.gm->saveData.selectedPet, expected);
    EXPECT_EQ(world.Stored().selectedPet, expected);
    EXPECT_EQ(screen->textPetButton->gameObject().activeSelf(), expected == 0);
    EXPECT_EQ(screen->imagePetButton->gameObject().activeSelf(), expected != 0);
    if (expected != 0) {
      EXPECT_EQ(petFrames->shownIndex(), expected - 1);
    }
    EXPECT_EQ(world.pet->activeSelf(), expected != 0);
  }
  EXPECT_TRUE(screen->textHelp->text.empty());
  EXPECT_EQ(helpShows->shown, helpShowsBefore);
}

TEST_F(GameStartScreenManagerTest, ButtonsDoNothingWithoutTheRunManager) {
  // The progress would open both Endless and the pets, so an absent reaction comes from the
  // inactive run manager and not from a lock.
  world.gm->gameObject().SetActive(false);
  ShowWith(1, 20);
  for (const char* handler : {"ButtonPressed_Arcade", "ButtonPressed_Endless", "ButtonPressed_Pet"})
    Press(handler);
  EXPECT_FALSE(GameStartScreenManager::GameStartPressed);
  EXPECT_TRUE(screen->gameObject().activeSelf());
  EXPECT_EQ(ButtonSounds(), 0);
}

// The stored best is not a number; everything else in the file is fine.
class DamagedProgressStartScreenTest : public GameStartScreenManagerTest {
 protected:
  DamagedProgressStartScreenTest()
      : GameStartScreenManagerTest(
            R"({"format": 1, "values": {"orvane.saveMarker": 1, "orvane.bestScore": "lots"}})") {}
};

TEST_F(DamagedProgressStartScreenTest, TheFirstShowSaysProgressWasRepairedAndWhereTheCopyIs) {
  ShowWith(0, 0);
  const eng::UiText& notice = *screen->textRepairNotice;
  EXPECT_TRUE(Shown(notice));
  EXPECT_NE(notice.text.find("repaired"), std::string::npos) << notice.text;
  // An empty path would be found in any text, so the next check would prove nothing without this
  // one.
  ASSERT_FALSE(world.prefs->DamagedCopy().empty());
  EXPECT_NE(notice.text.find(world.prefs->DamagedCopy().string()), std::string::npos) << notice.text;

  screen->gameObject().SetActive(false);
  ShowWith(0, 0);
  EXPECT_FALSE(Shown(notice)) << "said once";
}

TEST_F(GameStartScreenManagerTest, NoNoticeAfterACleanLoad) {
  ShowWith(0, 0);
  EXPECT_FALSE(Shown(*screen->textRepairNotice));
}

}  // namespace
}  // namespace Orvane
