/*
 * Checks how the run manager prepares its stage tables and walks through them. A test fills the
 * tables, starts the scene, which prepares the counts once, and then moves from stage to stage
 * with PassStage instead of flying. The run reads its stages through CurrentStages, and growth
 * there stays out of the table in stages, so the next run begins afresh. After BeginPlaying one
 * more frame is needed before the first stage is open.
 */
#include <gtest/gtest.h>

#include <utility>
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

TEST(StageTables, BossCountsArePreparedOnceInEveryTable) {
  // Each pair is the count in the scene and the count after preparation: CHIMERA 4 becomes 9,
  // MEDUSA 3 becomes 4, DRAGON 2 becomes 6, and the other types keep their 7.
  const std::vector<std::pair<StageType, std::pair<int32_t, int32_t>>> cases = {
      {StageType::CHIMERA, {4, 9}}, {StageType::MEDUSA, {3, 4}}, {StageType::DRAGON, {2, 6}},
      {StageType::PILLARS, {7, 7}}, {StageType::HARPYS, {7, 7}}, {StageType::PHOENIX, {7, 7}},
      {StageType::ARGUS, {7, 7}},   {StageType::GODS, {7, 7}},
  };
  for (const auto& [type, counts] : cases) {
    GameScene s({.runManager = RunManager::Running});
    s.gm->stages = {Stage(StageType::PILLARS, 1), Stage(type, counts.first)};
    s.gm->stagesArcadeList = {Level({Stage(StageType::PILLARS, 1)}),
                              Level({Stage(StageType::PILLARS, 1), Stage(type, counts.first)})};
    s.Start();
    // If the counts were prepared again in later frames, these five would raise them past the
    // expected values.
    s.Step(5);
    SCOPED_TRACE(std::string(NameOf(type)));
    EXPECT_EQ(s.gm->stages[1].numObjectsToSpawn, counts.second);
    EXPECT_EQ(s.gm->stagesArcadeList[1].stageStructs[1].numObjectsToSpawn, counts.second);
  }
}

// Each boss stage makes its boss when it begins, hands it the stage's length,
// and leaves nothing of it for the next run.
TEST(StageTables, BossStagesMakeTheirBossWithItsCountAndTheNextRunClearsIt) {
  const std::vector<std::pair<StageType, int32_t GameManager::*>> cases = {
      {StageType::PHOENIX, &GameManager::phoenixFireballsToSpawn},
      {StageType::MEDUSA, &GameManager::medusaFireballsToSpawn},
      {StageType::DRAGON, &GameManager::dragonFireballsToSpawn},
      {StageType::CHIMERA, &GameManager::chimeraNumAttacks},
      {StageType::ARGUS, &GameManager::argusLasersToSpawn},
  };
  for (const auto& [type, countField] : cases) {
    SCOPED_TRACE(std::string(NameOf(type)));
    GameScene s({.runManager = RunManager::Running});
    s.gm->stages = {Stage(StageType::PILLARS, 2), Stage(type, 4)};
    s.BeginPlaying(GameMode::ENDLESS);
    s.Step();
    const std::string_view tag = RulesOf(type).leftoverTag;
    // Finding nothing during the pillars shows that the boss comes with its own stage and not with
    // the start of the run.
    EXPECT_EQ(s.scene.FindWithTag(tag), nullptr);
    s.PassStage();
    EXPECT_NE(s.scene.FindWithTag(tag), nullptr);
    // Compared with the prepared stage and not with the 4 written above, since preparation changes
    // the count of some bosses.
    EXPECT_EQ(s.gm->*countField, s.gm->CurrentStage().numObjectsToSpawn);
    EXPECT_TRUE(s.gm->bossEnergyParent->activeSelf());
    s.DieAndSettle();
    s.gm->playAgainButtonPressed = 1;
    s.Step(2);
    EXPECT_EQ(s.scene.FindWithTag(tag), nullptr);
  }
}

// Each stage as it begins: its index, its type and its length.
struct Begun {
  int32_t index;
  StageType type;
  int32_t count;
  friend bool operator==(const Begun&, const Begun&) = default;
};

// The current stage must already be open. Each stage is recorded before it is passed, so after n
// entries the run stands in the next stage, which is not in the list.
std::vector<Begun> PlayStages(GameScene& s, int n) {
  std::vector<Begun> begun;
  for (int i = 0; i < n; ++i) {
    begun.push_back({s.gm->CurrentStageIndex(), s.gm->CurrentStage().type,
                     s.gm->CurrentStage().numObjectsToSpawn});
    s.PassStage();
  }
  return begun;
}

// DRAGON 2 is prepared to 6, so the table plays as GODS 10, PILLARS 5, DRAGON 6.
TEST(StageTables, EndlessTableGrowsWhenItsGodsComeRoundAgain) {
  GameScene s({.runManager = RunManager::Running});
  s.gm->stages = {Stage(StageType::GODS, 10), Stage(StageType::PILLARS, 5),
                  Stage(StageType::DRAGON, 2)};
  s.BeginPlaying(GameMode::ENDLESS);
  s.Step();  // the first frame only opens the first stage
  // The index runs on past the table's length of 3. Each new round adds 1 to GODS, 1 to PILLARS
  // and 3 to DRAGON: 10, 5, 6, then 11, 6, 9, then 12, 7, 12.
  const std::vector<Begun> expected = {
      {0, StageType::GODS, 10}, {1, StageType::PILLARS, 5}, {2, StageType::DRAGON, 6},
      {3, StageType::GODS, 11}, {4, StageType::PILLARS, 6}, {5, StageType::DRAGON, 9},
      {6, StageType::GODS, 12}, {7, StageType::PILLARS, 7}, {8, StageType::DRAGON, 12},
  };
  EXPECT_EQ(PlayStages(s, 9), expected);
}

// Growth hangs on GODS being the first entry; with PILLARS first the counts repeat as 2 and 4
// while the index still rises.
TEST(StageTables, EndlessTableNotStartingWithGodsNeverGrows) {
  GameScene s({.runManager = RunManager::Running});
  s.gm->stages = {Stage(StageType::PILLARS, 2), Stage(StageType::GODS, 4)};
  s.BeginPlaying(GameMode::ENDLESS);
  s.Step();
  const std::vector<Begun> expected = {{0, StageType::PILLARS, 2}, {1, StageType::GODS, 4},
                                       {2, StageType::PILLARS, 2}, {3, StageType::GODS, 4},
                                       {4, StageType::PILLARS, 2}};
  EXPECT_EQ(PlayStages(s, 5), expected);
}

TEST(StageTables, NextRunStartsFromThePreparedTableNotTheGrownOne) {
  GameScene s({.runManager = RunManager::Running});
  s.gm->stages = {Stage(StageType::GODS, 10), Stage(StageType::DRAGON, 2)};
  s.BeginPlaying(GameMode::ENDLESS);
  s.Step();
  PlayStages(s, 2);
  // The run now stands in the GODS of the second round. Without this growth the checks below would
  // prove nothing, so the test stops here if it is missing.
  ASSERT_EQ(s.gm->CurrentStage().numObjectsToSpawn, 11);  // grown once

  s.DieAndSettle();
  s.gm->playAgainButtonPressed = 1;
  ASSERT_TRUE(s.StepUntil(GameState::WAIT_FOR_FLAP));
  EXPECT_EQ(s.gm->CurrentStageIndex(), 0);
  EXPECT_EQ(s.gm->CurrentStages()[0].numObjectsToSpawn, 10);
  EXPECT_EQ(s.gm->CurrentStages()[1].numObjectsToSpawn, 6);
  EXPECT_EQ(s.gm->stages[0].numObjectsToSpawn, 10);
}

TEST(StageTables, PillarStageSpawnsAtTheFirstTapThenEveryTwoSecondsUpToItsCount) {
  GameScene s({.runManager = RunManager::Running});
  s.gm->stages = {Stage(StageType::PILLARS, 3)};
  s.BeginPlaying(GameMode::ENDLESS);
  s.Step();  // the stage opens: the first pillar
  EXPECT_EQ(s.Pillars(), 1);
  // Two seconds are 120 frames at sixty a second: after 119 the second pillar is not yet due, and
  // two more frames carry the run past the mark.
  s.Step(119);
  EXPECT_EQ(s.Pillars(), 1);
  s.Step(2);
  EXPECT_EQ(s.Pillars(), 2);
  // Ten seconds would be time for several more pillars, but the stage's count of 3 leaves room for
  // only one.
  s.Step(600);
  EXPECT_EQ(s.Pillars(), 3);
  EXPECT_EQ(s.gm->obstaclesSpawned, 3);
  for (eng::GameObject* p : s.scene.FindAllWithTag("Pillar_Parent")) {
    const eng::Vec3 at = p->transform().position();
    // Every pillar shares the same x and z; only the height may differ, within the range below.
    EXPECT_EQ(at.x, 8);
    EXPECT_EQ(at.z, 1);
    EXPECT_GE(at.y, -3.3f);
    EXPECT_LE(at.y, 2.0f);
  }
}

TEST(StageTables, StageProgressBarEmptiesAsTheStageIsPassed) {
  GameScene s({.runManager = RunManager::Running});
  s.gm->stages = {Stage(StageType::PILLARS, 4)};
  s.BeginPlaying(GameMode::ENDLESS);
  s.Step();
  s.gm->obstaclesPast = 1;
  s.Step();
  // One of four obstacles passed leaves three quarters of the bar, 150 of a full width of 200.
  EXPECT_FLOAT_EQ(s.gm->imageBossEnergy->gameObject().GetComponent<eng::UiRect>()->size.x, 150);
}

}  // namespace
}  // namespace Orvane
