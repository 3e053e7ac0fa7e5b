/*
 * Checks when the game-over panel asks for a rating, what the dialog says and what each answer
 * leaves in the record and the store. A test sets the clock, the day and the saved fields by hand,
 * then EndRun puts up the panel and the dialogs are counted. Those values must be in place before
 * EndRun, since the decision is read right after it. The last test carries a record from one scene
 * into the next to play two launches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/GameConfig.h"
#include "screens/InterfaceManager.h"
#include "testkit/GameScene.h"

namespace Orvane {
namespace {

using testkit::BetweenRuns;
using testkit::GameScene;

using GameMode = GameManager::GameMode;

// 300 seconds at 60 frames a second, so 18000 frames.
constexpr int kFiveMinutesOfFrames = 300 * 60;

struct PromptCase {
  std::string name;
  int clockFrames;
  int32_t ratedGameState;
  int32_t ratedGameDayOfYear;
  int32_t today;
  int32_t bestScore;
  int32_t runScore;
  bool prompt;
};

class RatingPromptTest : public ::testing::TestWithParam<PromptCase> {};

TEST_P(RatingPromptTest, AsksOnlyGoodPlayersAfterFiveMinutesAndARestOfDays) {
  const PromptCase& c = GetParam();
  GameScene world(BetweenRuns());
  world.Start();
  // Start has already used up some of the clock, so only the rest is stepped and the run ends at
  // exactly c.clockFrames. The cases at the limit differ by a single frame.
  world.Step(c.clockFrames - static_cast<int>(world.scene.clock().frame));
  world.today = c.today;
  SaveData& save = world.gm->saveData;
  save.ratedGameState = c.ratedGameState;
  save.ratedGameDayOfYear = c.ratedGameDayOfYear;
  save.bestScore = c.bestScore;

  world.EndRun(GameMode::ENDLESS, c.runScore);
  EXPECT_EQ(world.dialogs.opened.size(), c.prompt ? 1u : 0u);
}

// The first case passes every condition, and the refusals each spoil one of them. Three days of
// rest are enough (103 - 100) and two are not (102 - 100). A stored day later than today, 365
// against 2, counts as a new year and asks. The rated and declined cases use day 200, so that only
// the state can hold the dialog back. Scores turn at a best of 16 and a run of 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, RatingPromptTest,
    ::testing::Values(
        PromptCase{"GoodRunAfterFiveMinutes", kFiveMinutesOfFrames + 1, 0, 100, 103, 16, 11, true},
        PromptCase{"ExactlyFiveMinutesIsTooSoon", kFiveMinutesOfFrames, 0, 100, 103, 16, 11, false},
        PromptCase{"TwoDaysAfterTheStoredDay", kFiveMinutesOfFrames + 1, 0, 100, 102, 16, 11, false},
        PromptCase{"TheStoredDayItself", kFiveMinutesOfFrames + 1, 0, 100, 100, 16, 11, false},
        PromptCase{"TheYearHasTurned", kFiveMinutesOfFrames + 1, 0, 365, 2, 16, 11, true},
        PromptCase{"AlreadyRated", kFiveMinutesOfFrames + 1, 1, 100, 200, 16, 11, false},
        PromptCase{"Declined", kFiveMinutesOfFrames + 1, -1, 100, 200, 16, 11, false},
        PromptCase{"BestBelowSixteen", kFiveMinutesOfFrames + 1, 0, 100, 103, 15, 11, false},
        PromptCase{"RunScoredTen", kFiveMinutesOfFrames + 1, 0, 100, 103, 16, 10, false}),
    [](const auto& info) { return info.param.name; });

class RatingDialogTest : public ::testing::Test {
 protected:
  RatingDialogTest() { world.Start(); }

  // Five minutes in, a good run on day 103 of a record last asked on day 100.
  void Prompt() {
    // The clock must be past 300 seconds, not at it, for the dialog to come.
    world.RunPast(300);
    world.today = 103;
    world.gm->saveData.ratedGameDayOfYear = 100;
    world.gm->saveData.bestScore = 16;
    world.EndRun(GameMode::ENDLESS, 11);
    ASSERT_EQ(world.dialogs.opened.size(), 1u);
  }

  GameScene world{BetweenRuns()};
};

TEST_F(RatingDialogTest, AsksInTheGamesOwnWords) {
  Prompt();
  const eng::NativeDialog& d = world.dialogs.opened.front();
  EXPECT_EQ(d.title(), "Howdy!");
  EXPECT_EQ(d.message(), "It looks like you are having fun!\n\nCould you take a moment to rate the game?");
  std::vector<std::string> labels;
  for (const auto& b : d.Buttons()) labels.push_back(b.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"Yes!", "Later", "No"}));
}

struct AnswerCase {
  std::string label;
  int32_t ratedGameState;
  bool opensStorePage;
};

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class RatingAnswerTest : public RatingDialogTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(RatingAnswerTest, EachAnswerIsStoredWithTodayAndSaved) {
  const AnswerCase& c = GetParam();
  Prompt();
  // Answered a day after the question, so the stored day shows which one counts: 104, the day of
  // the answer.
  world.today = 104;
  world.dialogs.Answer(c.label);
  EXPECT_EQ(world.gm->saveData.ratedGameState, c.ratedGameState);
  EXPECT_EQ(world.gm->saveData.ratedGameDayOfYear, 104);
  // Read back through the store, as the live record alone would not show that the answer was
  // saved.
  const SaveData stored = world.Stored();
  EXPECT_EQ(stored.ratedGameState, c.ratedGameState);
  EXPECT_EQ(stored.ratedGameDayOfYear, 104);
  EXPECT_EQ(world.openedUrls, c.opensStorePage ? std::vector<std::string>{"https://orvane.game/"}
                                               : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Answers, RatingAnswerTest,
                         ::testing::Values(AnswerCase{"Yes!", 1, true}, AnswerCase{"Later", 0, false},
                                           AnswerCase{"No", -1, false}),
                         [](const auto& info) {
                           // Test names may not hold an exclamation mark, so this label needs a
                           // plain name.
                           return info.param.label == "Yes!" ? std::string("Yes") : info.param.label;
                         });

// Day 110 is seven days after the "Later" of day 103 and the score of 30 is good, so only the
// limit of one dialog per launch keeps the count at 1.
TEST_F(RatingDialogTest, OncePerLaunchEvenDaysAfterLater) {
  Prompt();
  world.dialogs.Answer("Later");
  world.today = 110;
  world.EndRun(GameMode::ENDLESS, 30);
  EXPECT_EQ(world.dialogs.opened.size(), 1u);
}

// A later launch starts its clock again; the record carries the day of "Later".
TEST(RatingPrompt, AfterLaterItComesBackInALaunchThreeDaysOn) {
  SaveData record;
  {
    GameScene first(BetweenRuns());
    first.Start();
    first.today = 50;
    first.RunPast(300);
    first.gm->saveData.ratedGameDayOfYear = 40;
    first.gm->saveData.bestScore = 20;
    first.EndRun(GameMode::ENDLESS, 12);
    ASSERT_EQ(first.dialogs.opened.size(), 1u);
    first.dialogs.Answer("Later");
    record = first.gm->saveData;
  }
  // "Later" was stored on day 50, so day 52 is two days on and still quiet, and day 53 is the
  // third and asks.
  for (const auto& [today, prompt] : {std::pair{52, false}, std::pair{53, true}}) {
    GameScene next(BetweenRuns());
    next.Start();
    next.today = today;
    next.gm->saveData = record;
    next.RunPast(300);
    next.EndRun(GameMode::ENDLESS, 12);
    EXPECT_EQ(next.dialogs.opened.size(), prompt ? 1u : 0u) << "day " << today;
  }
}

}  // namespace
}  // namespace Orvane
