// The real game, headless: the pilot finishes the first ARCADE level more
// than thirty seconds after the start, so tapping past the level summary
// brings up our own interstitial, which later taps close.
#include <gtest/gtest.h>

#include <sstream>

#include "HeadlessGame.h"

namespace {

using namespace eng::testkit;

TEST(InterstitialRun, ShownAfterTheLevelSummaryAndClosedByALaterTap) {
  TempFolder folder;
  std::ostringstream script;
  script << "30 press ButtonPressed_Arcade\n";
  // From about the end of the pilot's first level, after the phoenix, on.
  for (int f = 4390; f <= 4830; f += 20) script << f << " tap\n";
  const auto run = PlayGame(folder, "interstitial", script.str(), 4830, true);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  const auto& f = run.frames;

  const int started = FirstFrame(f, [](const auto& j) { return j["gameState"] == "ORVANE_LEAVES_TOWER_INIT"; });
  ASSERT_GE(started, 0);
  EXPECT_FLOAT_EQ(f[started]["lastAdShowedTime"].get<float>(), f[started]["time"].get<float>())
      << "the pacing clock starts when the player starts";

  const int shown = FirstFrame(f, [](const auto& j) { return j["adsShown"] == 1; }, started);
  ASSERT_GE(shown, 0) << "no interstitial after the level summary";
  EXPECT_EQ(f[shown]["gameState"], "NEXT_ARCADE_STAGE_SUMMARY_CLEANUP");
  EXPECT_EQ(f[shown]["numGamesPlayedSinceLastAd"], 1);

  const int closed = FirstFrame(f, [](const auto& j) { return j["numGamesPlayedSinceLastAd"] == 0; }, shown);
  ASSERT_GT(closed, shown) << "the card never closed";
  EXPECT_GE(closed - shown, 60) << "closed before it had been up a second";
  EXPECT_FLOAT_EQ(f[closed]["lastAdShowedTime"].get<float>(), f[closed]["time"].get<float>());
  EXPECT_EQ(f[closed]["gameState"], "WAIT_FOR_FLAP") << "the closing tap reached the game";
  EXPECT_EQ(f.back()["adsShown"], 1);
}

}  // namespace
