// The real game, headless: the pilot meets Argus at the end of the fifth
// ARCADE level and flies on through the finale to the arcade-complete screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "HeadlessGame.h"

namespace {

using namespace eng::testkit;

TEST(GameRun, PilotBeatsArgusAtTheEndOfLevelFiveAndFinishesArcade) {
  TempFolder folder;
  // A player at the fifth of six levels, who has died twice on the way.
  WriteSavedProgress(folder, {{"orvane.arcadeStage", 4},
                              {"orvane.arcadeDeaths", 2},
                              {"orvane.musicOn", 1},
                              {"orvane.soundFXOn", 1}});
  // A seed on which the pilot gets through both of Argus's fights.
  const GameRun run =
      PlayGame(folder, "argus", "30 press ButtonPressed_Arcade\n", 15500, true, {"--seed", "2"});
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  const auto& f = run.frames;

  const auto argusIn = [](int level) {
    return [level](const nlohmann::json& frame) {
      return frame["save"]["arcadeStage"] == level && frame["boss"].is_object() &&
             frame["boss"]["type"] == "ARGUS" && frame["boss"]["state"] == "MAIN_ATTACK_STATE_RUN";
    };
  };
  const int fight = FirstFrame(f, argusIn(4));
  ASSERT_GE(fight, 0) << "no Argus at the end of level five";
  int beams = 0, attacks = 0;
  for (size_t i = static_cast<size_t>(fight); i < f.size() && f[i]["stageType"] == "ARGUS"; ++i) {
    beams = std::max(beams, f[i]["tags"].value("Lightning", 0));
    if (f[i]["boss"].is_object() && f[i]["boss"]["attacks"].is_number())
      attacks = std::max(attacks, f[i]["boss"]["attacks"].get<int>());
  }
  EXPECT_GT(beams, 0) << "his eyes never fired";
  EXPECT_EQ(attacks, f[fight]["stageCount"]) << "the stage ended before his last laser";

  const int summary = FirstFrameIn(f, "NEXT_ARCADE_STAGE_SUMMARY_RUN", fight);
  ASSERT_GT(summary, fight) << "the pilot did not get past Argus";
  EXPECT_EQ(f[summary]["save"]["arcadeStage"], 5);
  EXPECT_GT(FirstFrame(f, argusIn(5), summary), summary) << "the finale ends without Argus";

  const int complete = FirstFrameIn(f, "ARCADE_MODE_COMPLETE_INIT", summary);
  ASSERT_GT(complete, summary) << "the pilot did not finish the finale";
  EXPECT_EQ(FirstFrameIn(f, "DYING_INIT"), -1) << "the pilot died on the way";
  // The complete screen has shown the two deaths; the count and the level
  // start over, saved.
  EXPECT_EQ(f[complete]["save"]["arcadeDeaths"], 2);
  EXPECT_EQ(f[complete + 1]["save"]["arcadeDeaths"], 0);
  EXPECT_EQ(f[complete + 1]["save"]["arcadeStage"], 0);
  EXPECT_EQ(f[complete + 2]["gameState"], "GAME_OVER");
}

}  // namespace
