// The real game, headless, finishing its last ARCADE level with the pilot,
// signed in and offline.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HeadlessGame.h"
#include "testkit/ChildProcess.h"
#include "testkit/TempFolder.h"

namespace {

using namespace eng::testkit;

// The value of postedStage is what the report must show for HighStageArcade on the frame the last
// level completes.
struct LastLevelCase {
  const char* name;
  bool offline;
  int postedStage;
};

class LastLevelRun : public testing::TestWithParam<LastLevelCase> {};

TEST_P(LastLevelRun, PostsTheNumberOfLevelsOnlyWhenSignedIn) {
  const LastLevelCase& c = GetParam();
  TempFolder folder;
  // The sixth and last level reached on an earlier day.
  WriteSavedProgress(folder, {{"orvane.arcadeStage", 5}});
  const auto input = folder.Write("input.txt", "30 press ButtonPressed_Arcade\n");
  const auto report = folder.path() / "run.jsonl";
  // The save written above lies in the folder's data directory, which is also the --data-dir, so
  // the run starts from stage 5.
  std::vector<std::string> args = {"--headless", "--assets", ORVANE_ASSET_DIR,
                                   "--data-dir", (folder.path() / "data").string(),
                                   "--seed", "1", "--frames", "10000", "--autoplay",
                                   "--input", input.string(), "--report", report.string()};
  if (c.offline) args.push_back("--offline");
  const auto run = RunChild(ORVANE_BINARY, args);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Signed out, the run manager does not even try to post: no failed post to tell.
  EXPECT_EQ(run.err, "");

  // The loop stops at the first completed frame. If none comes, the last frame read, or null for
  // an empty report, fails the assertion below.
  std::ifstream lines(report);
  nlohmann::json completed;
  for (std::string line; std::getline(lines, line);) {
    completed = nlohmann::json::parse(line);
    if (completed["gameState"] == "ARCADE_MODE_COMPLETE_INIT") break;
  }
  ASSERT_EQ(completed["gameState"], "ARCADE_MODE_COMPLETE_INIT")
      << "the pilot did not finish the last level";
  // Finishing the last level wraps the saved stage from 5 back to 0, while the posted number is
  // the count of levels, 6.
  EXPECT_EQ(completed["save"]["arcadeStage"], 0);
  EXPECT_EQ(completed["leaderboards"]["HighStageArcade"], c.postedStage);
  EXPECT_EQ(completed["leaderboards"]["HighScores"], 0);

  const auto boards = folder.path() / "data" / "leaderboards.json";
  // Offline the file must not exist at all. Online this has to hold before the parse below, which
  // throws on a file that cannot be opened.
  ASSERT_EQ(std::filesystem::exists(boards), !c.offline);
  if (!c.offline) {
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(boards))["values"]["HighStageArcade"], 6);
  }
}

// The case name becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(SignIn, LastLevelRun,
                         testing::Values(LastLevelCase{"Online", false, 6},
                                         LastLevelCase{"Offline", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
