// The real game, headless, flown by the pilot with a person's timing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game_e2e/HeadlessGame.h"

namespace {

using namespace eng::testkit;

constexpr const char* kFirstLevel =
    R"({"format": 1, "values": {"orvane.saveMarker": 1, "orvane.cutsceneSeen": 1}})";
constexpr const char* kStart = "30 press ButtonPressed_Arcade\n";
// Twenty seconds of the first level after the walk out of the tower.
constexpr int kFrames = 1500;

GameRun Fly(const TempFolder& folder, const std::string& name, const std::string& seed,
            std::vector<std::string> pilot) {
  folder.Write("data/prefs.json", kFirstLevel);
  pilot.insert(pilot.end(), {"--seed", seed});
  return PlayGame(folder, name, kStart, kFrames, /*autoplay=*/false, pilot);
}

std::string ReportText(const TempFolder& folder, const std::string& name) {
  std::ifstream in(folder.path() / (name + ".jsonl"), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(HumanPilotRun, TheSameSeedFliesTheSameRunAndTheReactionTimeCounts) {
  TempFolder a, b, slow;
  ASSERT_EQ(Fly(a, "run", "7", {"--autoplay=human"}).result.exitCode, 0);
  ASSERT_EQ(Fly(b, "run", "7", {"--autoplay=human"}).result.exitCode, 0);
  const GameRun late = Fly(slow, "run", "7", {"--autoplay=human", "--pilot-delay", "400"});
  ASSERT_EQ(late.result.exitCode, 0) << late.result.err;
  EXPECT_EQ(ReportText(a, "run"), ReportText(b, "run"));
  EXPECT_NE(ReportText(a, "run"), ReportText(slow, "run"));
}

// Health lost by the end: all three once he has died.
int HealthLost(const GameRun& run) {
  if (FirstFrameIn(run.frames, "DYING_INIT") >= 0) return 3;
  return 3 - run.frames.back()["health"].get<int>();
}

// The first half minute of ENDLESS, which the perfect pilot flies unhurt, on
// seeds whose early bolts and pillars catch the human one.
TEST(HumanPilotRun, FliesWorseThanThePerfectPilotOnTheSameSeeds) {
  constexpr int kEndlessFrames = 2400;
  int perfectLost = 0, humanLost = 0;
  for (const std::string seed : {"7", "9", "11"}) {
    TempFolder perfectFolder, humanFolder;
    for (const TempFolder* f : {&perfectFolder, &humanFolder})
      f->Write("data/prefs.json",
               R"({"format": 1, "values": {"orvane.saveMarker": 1, "orvane.endlessUnlocked": 1}})");
    const std::string start = "30 press ButtonPressed_Endless\n";
    const GameRun perfect = PlayGame(perfectFolder, "perfect", start, kEndlessFrames, false,
                                     {"--autoplay", "--seed", seed});
    const GameRun human = PlayGame(humanFolder, "human", start, kEndlessFrames, false,
                                   {"--autoplay=human", "--seed", seed});
    ASSERT_EQ(human.result.exitCode, 0) << human.result.err;
    ASSERT_EQ(human.frames.size(), static_cast<size_t>(kEndlessFrames));
    EXPECT_GE(HealthLost(human), HealthLost(perfect)) << "seed " << seed;
    perfectLost += HealthLost(perfect);
    humanLost += HealthLost(human);
  }
  EXPECT_GT(humanLost, perfectLost);
}

}  // namespace
