/*
 * Checks when the interface shows an interstitial between runs, what happens to the sound
 * meanwhile and what the card is told. Each test starts a scene, advances its clock, sets the time
 * of the last one and the runs since then, and calls CheckForShowingInterstitial directly or by
 * hiding the game-over panel. The pacing depends on three things together: seconds passed, runs
 * ended and, in ENDLESS, the best score. Closing the interstitial restarts the clock and the run
 * count, so the order of show, close and next check matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "persistence/GameConfig.h"
#include "screens/InterfaceManager.h"
#include "testkit/GameScene.h"

namespace Orvane {
namespace {

using testkit::BetweenRuns;
using testkit::GameScene;

using GameMode = GameManager::GameMode;

struct PacingCase {
  // Becomes the last part of the test's name, so it has to be unique and made of letters and
  // digits.
  std::string name;
  GameMode mode;
  int32_t bestScore;
  float secondsSinceLastAd;
  int32_t gamesSinceLastAd;
  GameConfigValues pacing;
  bool due;    // all the pacing tests held
};

// In order: the seconds that must have passed, the best score to exceed in ENDLESS, and the runs
// that must have ended.
constexpr GameConfigValues kDefaults{30, 10, 1};

class InterstitialPacingTest : public ::testing::TestWithParam<PacingCase> {};

TEST_P(InterstitialPacingTest, ShowsOnlyWhenEveryPacingTestHolds) {
  const PacingCase& c = GetParam();
  GameScene world(BetweenRuns());
  world.Start();
  // Starting beyond 100 seconds keeps the computed time of the last interstitial positive: the
  // longest wait in the table, 90 seconds, puts it near 10.
  world.RunPast(100);
  world.config->gameConfig = c.pacing;
  world.gm->gameMode = c.mode;
  world.gm->saveData.bestScore = c.bestScore;
  world.ui->lastAdShowedTime = static_cast<float>(world.scene.Now()) - c.secondsSinceLastAd;
  world.ui->numGamesPlayedSinceLastAd = c.gamesSinceLastAd;

  // One is ready here, so the answer, the number shown and both mutes have to agree. If the pacing
  // fails, the sound stays untouched.
  EXPECT_EQ(world.ui->CheckForShowingInterstitial(), c.due);
  EXPECT_EQ(world.ads->shown, c.due ? 1 : 0);
  EXPECT_EQ(SoundManager::IsSoundFXMuted(), c.due);
  EXPECT_EQ(SoundManager::IsMusicMuted(), c.due);
}

// The limits differ in kind. Seconds and score must be exceeded, so 30.0 and a best of 10 fail
// while one more frame and 11 pass. Runs need only be reached, so 3 of 3 pass and 2 fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialPacingTest,
    ::testing::Values(
        PacingCase{"ArcadeAfterThirtySecondsAndOneRun", GameMode::ARCADE, 0, 30.5f, 1, kDefaults, true},
        PacingCase{"ExactlyThirtySecondsIsTooSoon", GameMode::ARCADE, 0, 30.0f, 1, kDefaults, false},
        PacingCase{"OneFrameMoreIsEnough", GameMode::ARCADE, 0, 30.0f + 1.0f / 60, 1, kDefaults, true},
        PacingCase{"NoRunEndedSinceTheLastOne", GameMode::ARCADE, 0, 90.0f, 0, kDefaults, false},
        PacingCase{"EndlessBestTenNever", GameMode::ENDLESS, 10, 90.0f, 5, kDefaults, false},
        PacingCase{"EndlessBestElevenAfterTimeAndRun", GameMode::ENDLESS, 11, 30.5f, 1, kDefaults, true},
        PacingCase{"EndlessBestElevenTooSoon", GameMode::ENDLESS, 11, 29.0f, 1, kDefaults, false},
        PacingCase{"ArcadeIgnoresTheScore", GameMode::ARCADE, 0, 45.0f, 1, {30, 500, 1}, true},
        PacingCase{"RemoteMinimumScore", GameMode::ENDLESS, 15, 45.0f, 1, {30, 20, 1}, false},
        PacingCase{"RemoteSecondsTooSoon", GameMode::ARCADE, 0, 44.0f, 1, {45, 10, 1}, false},
        PacingCase{"RemoteSecondsPassed", GameMode::ARCADE, 0, 46.0f, 1, {45, 10, 1}, true},
        PacingCase{"RemoteRunsNotYetPlayed", GameMode::ARCADE, 0, 90.0f, 2, {30, 10, 3}, false},
        PacingCase{"RemoteRunsPlayed", GameMode::ARCADE, 0, 90.0f, 3, {30, 10, 3}, true}),
    [](const auto& info) { return info.param.name; });

TEST(InterstitialPacing, WithNoneReadyTheCheckPassesShowsNothingAndTriesAgainNextTime) {
  GameScene world(BetweenRuns());
  world.Start();
  world.RunPast(40);
  world.gm->gameMode = GameMode::ARCADE;
  world.ui->numGamesPlayedSinceLastAd = 1;
  world.ads->ready = false;

  // The result tells that the pacing allowed one, not that one appeared. With none ready, the
  // clock and the run count stay as they were, so the next check passes again without waiting
  // another 30 seconds.
  EXPECT_TRUE(world.ui->CheckForShowingInterstitial());
  EXPECT_EQ(world.ads->shown, 0);
  EXPECT_EQ(world.ui->numGamesPlayedSinceLastAd, 1);
  EXPECT_EQ(world.ui->lastAdShowedTime, 0.0f);
  EXPECT_FALSE(SoundManager::IsSoundFXMuted());
  EXPECT_FALSE(SoundManager::IsMusicMuted());

  world.ads->ready = true;
  EXPECT_TRUE(world.ui->CheckForShowingInterstitial());
  EXPECT_EQ(world.ads->shown, 1);
}

struct SwitchCase {
  std::string name;
  int32_t soundFXOn;
  int32_t musicOn;
};

class InterstitialSoundTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(InterstitialSoundTest, MutedWhileShownAndOnlyTheSwitchedOnSoundComesBack) {
  const SwitchCase& c = GetParam();
  GameScene world(BetweenRuns());
  world.Start();
  world.gm->saveData.soundFXOn = c.soundFXOn;
  world.gm->saveData.musicOn = c.musicOn;
  // Applies the switches to the sound manager before the interstitial, so sound that was off is
  // already muted when it opens.
  world.gm->GameSoundLogic();
  world.RunPast(40);
  world.gm->gameMode = GameMode::ARCADE;
  world.ui->numGamesPlayedSinceLastAd = 1;

  ASSERT_TRUE(world.ui->CheckForShowingInterstitial());
  EXPECT_TRUE(SoundManager::IsSoundFXMuted());
  EXPECT_TRUE(SoundManager::IsMusicMuted());

  // Moves the clock on while the interstitial is open, so the time recorded below can only be that
  // of closing, not of opening.
  world.RunPast(45);
  world.ads->Close();
  // Only a stored 1 counts as on. The stray value 2 therefore leaves the effects muted after
  // closing, just as 0 does.
  EXPECT_EQ(SoundManager::IsSoundFXMuted(), c.soundFXOn != 1);
  EXPECT_EQ(SoundManager::IsMusicMuted(), c.musicOn != 1);
  EXPECT_EQ(world.ui->lastAdShowedTime, static_cast<float>(world.scene.Now()));
  EXPECT_EQ(world.ui->numGamesPlayedSinceLastAd, 0);
}

INSTANTIATE_TEST_SUITE_P(Switches, InterstitialSoundTest,
                         ::testing::Values(SwitchCase{"BothOn", 1, 1}, SwitchCase{"EffectsOff", 0, 1},
                                           SwitchCase{"MusicOff", 1, 0}, SwitchCase{"BothOff", 0, 0},
                                           SwitchCase{"StrayStoredValue", 2, 1}),
                         [](const auto& info) { return info.param.name; });

// From the start screen to the panels: the clock starts when the player
// starts, each ended run counts, and hiding the panel asks.
TEST(InterstitialPacing, TheGameOverPanelCountsRunsAndAsksWhenHidden) {
  GameScene world(BetweenRuns());
  world.Start();
  world.RunPast(5);
  // Stands for the press on the start screen, at about 5 seconds.
  world.ui->lastAdShowedTime = static_cast<float>(world.scene.Now());

  world.RunPast(20);
  world.EndRun(GameMode::ARCADE, 3);
  EXPECT_EQ(world.ui->numGamesPlayedSinceLastAd, 1);
  world.ui->ButtonPressed_PlayAgain();
  EXPECT_EQ(world.ads->shown, 0) << "15 s after the start is too soon";

  world.RunPast(40);
  // Now about 35 seconds have passed since the start. The refused check after the first run did
  // not clear the count, so this run makes it 2.
  world.EndRun(GameMode::ARCADE, 3);
  EXPECT_EQ(world.ui->numGamesPlayedSinceLastAd, 2);
  world.ui->ButtonPressed_Home();
  EXPECT_EQ(world.ads->shown, 1);

  world.Step(90);
  world.ads->Close();
  // The interstitial opened just after 40 seconds and closed later, so at 60 no more than about 20
  // seconds have passed and the check refuses.
  world.RunPast(60);
  world.EndRun(GameMode::ARCADE, 3);
  world.ui->ButtonPressed_PlayAgain();
  EXPECT_EQ(world.ads->shown, 1) << "the clock starts again when the interstitial closes";
}

TEST(InterstitialPacing, TheRunManagerQuietsTheProviderThenInitialisesIt) {
  GameScene world(BetweenRuns());
  world.Start();
  EXPECT_FALSE(world.ads->debugLogging);
  EXPECT_TRUE(world.ads->initialized);
}

// Our own card says, in ARCADE, which level comes and how to meet it, and
// always how the player has done so far.
TEST(InterstitialCard, TheGameTellsTheCardTheLevelComingAndThePlayersRecord) {
  GameScene world(BetweenRuns());
  world.Start();
  world.RunPast(100);
  GameManager& gm = *world.gm;
  for (const auto& [name, tip] : {std::pair{"The Tower's Foot", "Tap gently."},
                                  std::pair{"The Gorgon's Hall", "Mind her gaze."}}) {
    GameManager::StageArrayClass level;
    level.name = name;
    level.tip = tip;
    gm.stagesArcadeList.push_back(level);
  }
  // The best of 25 set below reaches the scores 10 and 20, which makes two of three pets. The
  // frames stay empty because the card needs only the counts.
  gm.pets = {{.score = 10, .frames = {}}, {.score = 20, .frames = {}}, {.score = 30, .frames = {}}};
  gm.saveData.numGamesPlayed = 12;
  gm.saveData.bestScore = 25;
  // Stages count from 0, so 1 means the second entry of the list, and the card shows it as level
  // 2.
  gm.saveData.arcadeStage = 1;

  gm.gameMode = GameMode::ARCADE;
  world.ui->numGamesPlayedSinceLastAd = 1;
  ASSERT_TRUE(world.ui->CheckForShowingInterstitial());
  ASSERT_EQ(world.ads->shown, 1);
  // Copied, because the second interstitial below gives the provider new card values.
  const eng::TextValues arcade = world.ads->cardValues;
  EXPECT_EQ(arcade.at("level"), "2");
  EXPECT_EQ(arcade.at("levelName"), "The Gorgon's Hall");
  EXPECT_EQ(arcade.at("levelTip"), "Mind her gaze.");
  EXPECT_EQ(arcade.at("runs"), "12");
  EXPECT_EQ(arcade.at("best"), "25");
  EXPECT_EQ(arcade.at("pets"), "2");
  EXPECT_EQ(arcade.at("petsTotal"), "3");
  world.ads->Close();

  gm.gameMode = GameMode::ENDLESS;
  // Closing restarted the clock and cleared the run count, so 31 seconds and a run have to be
  // supplied again. The best of 25 also passes the extra ENDLESS limit of 10.
  world.RunPast(world.scene.Now() + 31);
  world.ui->numGamesPlayedSinceLastAd = 1;
  ASSERT_TRUE(world.ui->CheckForShowingInterstitial());
  ASSERT_EQ(world.ads->shown, 2);
  EXPECT_EQ(world.ads->cardValues.count("levelName"), 0u);
  EXPECT_EQ(world.ads->cardValues.at("best"), "25");
}

}  // namespace
}  // namespace Orvane
