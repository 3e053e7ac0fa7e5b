/*
 * Checks the report the run manager writes about itself, once before any input and once just after
 * the first tap of an ENDLESS run, by collecting WriteReport's output as JSON and comparing its
 * fields.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "testkit/GameScene.h"
#include "testkit/ReportJson.h"

namespace Orvane {
namespace {

using testkit::GameMode;
using testkit::GameScene;
using testkit::RunManager;

TEST(Report, NamesTheStateAndStageAndCarriesTheSavedRecord) {
  GameScene s({.runManager = RunManager::Running});
  s.Start();
  const nlohmann::json before = eng::testkit::ReportJson([&](eng::ReportObject line) { s.gm->WriteReport(line); });
  EXPECT_EQ(before["gameState"], "WAIT_FOR_FIRST_INPUT");
  EXPECT_TRUE(before["stageType"].is_null());

  s.BeginPlaying(GameMode::ENDLESS);
  // No frame runs between these assignments and the report, so the values must come back
  // unchanged.
  s.gm->saveData.bestScore = 42;
  s.gm->score = 7;
  const nlohmann::json line = eng::testkit::ReportJson([&](eng::ReportObject out) { s.gm->WriteReport(out); });
  EXPECT_EQ(line["gameState"], "PLAYING");
  EXPECT_EQ(line["gameMode"], "ENDLESS");
  EXPECT_EQ(line["score"], 7);
  EXPECT_EQ(line["obstaclesPast"], 0);
  // The tap's frame only starts the run; the first stage opens and spawns in the next one, so this
  // is still 0.
  EXPECT_EQ(line["obstaclesSpawned"], 0);
  EXPECT_EQ(line["currentStageIndex"], 0);
  EXPECT_EQ(line["stageType"], "PILLARS");
  EXPECT_EQ(line["stageCount"], 3);
  EXPECT_EQ(line["health"], 3);
  EXPECT_EQ(line["hero"]["x"], 1.0);
  EXPECT_TRUE(line["hero"]["y"].is_number());
  // An exact count, so a field added to the saved record in the report has to be counted here too.
  EXPECT_EQ(line["save"].size(), 11u);
  EXPECT_EQ(line["save"]["reduceFlashing"], 0);
  EXPECT_EQ(line["save"]["bestScore"], 42);
  EXPECT_EQ(line["save"]["ratedGameDayOfYear"], 200);
}

}  // namespace
}  // namespace Orvane
