/*
 * Starts the built program without a window, each time with one thing wrong, and checks that it
 * fails with a single line on the error stream that names the cause. A row of the table gives the
 * arguments, the text of an input file and the words the message must hold. The test appends the
 * row's arguments to an otherwise valid run of three frames. A row can therefore repeat an option
 * already given, such as --frames or --scene, to put a bad value in its place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "HeadlessOrvane.h"
#include "testkit/TempFolder.h"

namespace eng {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using testkit::RunHeadless;
using testkit::TempFolder;

struct UsageFault {
  std::string name;
  std::vector<std::string> args;  // "{dir}" stands for the test's folder
  std::string inputText;          // written to {dir}/taps.txt
  std::string culprit;            // the message must name it
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of its raw bytes.
void PrintTo(const UsageFault& f, std::ostream* out) { *out << f.name; }

class CommandLineFaultTest : public ::testing::TestWithParam<UsageFault> {
 protected:
  TempFolder folder;
};

TEST_P(CommandLineFaultTest, StopsWithOneLineNamingTheCulprit) {
  const UsageFault& f = GetParam();
  // Written for each row, even with empty text: the row that passes taps.txt as the data folder
  // needs it to exist as a file.
  folder.Write("taps.txt", f.inputText);
  // Some rows lean on this length: a screenshot at frame 4 comes after the last of 3 frames.
  std::vector<std::string> args = {"--frames", "3"};
  for (std::string a : f.args) {
    // Replaces the first "{dir}" only, 5 being its length, so an argument may hold it once. It may
    // stand inside, as in "2:{dir}/no/such/folder/shot.png".
    if (const auto at = a.find("{dir}"); at != std::string::npos) a.replace(at, 5, folder.path().string());
    args.push_back(a);
  }
  const auto run = RunHeadless(folder, args);
  EXPECT_GT(run.exitCode, 0);
  EXPECT_THAT(run.err, StartsWith("orvane: "));
  // One newline in all, and that one at the end, means exactly one whole line.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_TRUE(run.err.ends_with("\n"));
  EXPECT_THAT(run.err, HasSubstr(f.culprit));
}

// Line numbers in the culprits count comment lines too: "1 tap", "# fine", "7 flap" fails at
// taps.txt:3. On Linux /dev/full opens normally and fails only on writing, so that row covers a
// different failure from the path that cannot be opened. Row names become test names, so they must
// be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Faults, CommandLineFaultTest,
    ::testing::Values(
        UsageFault{"UnknownOption", {"--fly"}, "", "--fly"},
        UsageFault{"OptionWithoutValue", {"--seed"}, "", "--seed"},
        UsageFault{"CountNotANumber", {"--frames", "many"}, "", "many"},
        UsageFault{"MissingInputFile", {"--input", "{dir}/nowhere.txt"}, "", "nowhere.txt"},
        UsageFault{
            "MalformedInputLine", {"--input", "{dir}/taps.txt"}, "1 tap\n# fine\n7 flap\n", "taps.txt:3"},
        UsageFault{"InputFrameZero", {"--input", "{dir}/taps.txt"}, "0 tap\n", "taps.txt:1"},
        UsageFault{"PilotNeitherOffNorOn", {"--input", "{dir}/taps.txt"}, "5 pilot off\n9 pilot away\n", "taps.txt:2"},
        UsageFault{"KeyTheGameDoesNotKnow", {"--input", "{dir}/taps.txt"}, "5 key Escape\n9 key Enter\n", "'Enter'"},
        UsageFault{"PadButtonTheGameDoesNotKnow", {"--input", "{dir}/taps.txt"}, "4 pad start\n6 pad x\n", "taps.txt:2"},
        UsageFault{"UnwritableReport", {"--report", "{dir}/no/such/folder/run.jsonl"}, "", "run.jsonl"},
        UsageFault{"ScreenshotWithoutFrame", {"--screenshot", "shot.png"}, "", "shot.png"},
        UsageFault{"ScreenshotFrameNotANumber", {"--screenshot", "five:shot.png"}, "", "five:shot.png"},
        UsageFault{"ScreenshotWithoutFile", {"--screenshot", "5:"}, "", "'5:'"},
        UsageFault{"ScreenshotAtFrameZero", {"--screenshot", "0:shot.png"}, "", "0:shot.png"},
        UsageFault{"MissingScene", {"--scene", "scenes/nowhere.json"}, "", "nowhere.json"},
        UsageFault{"NoFrames", {"--frames", "0"}, "", "--frames"},
        UsageFault{"TodayOutOfTheYear", {"--today", "367"}, "", "367"},
        UsageFault{
            "PilotDelayForThePerfectPilot", {"--autoplay", "--pilot-delay", "100"}, "", "--autoplay=human"},
        UsageFault{
            "PilotNoiseNotMilliseconds", {"--autoplay=human", "--pilot-noise", "-5"}, "", "'-5'"},
        UsageFault{
            "PilotDelayBeyondTwoSeconds", {"--autoplay=human", "--pilot-delay", "2001"}, "", "2001"},
        UsageFault{"ScreenshotAfterTheLastFrame", {"--screenshot", "4:{dir}/late.png"}, "", "late.png"},
        UsageFault{"InputIsAFolder", {"--input", "{dir}"}, "", "is a folder"},
        UsageFault{"DataFolderIsAFile", {"--data-dir", "{dir}/taps.txt"}, "", "taps.txt"},
        UsageFault{"ReportOnAFullDisk", {"--report", "/dev/full"}, "", "/dev/full"},
        UsageFault{
            "UnwritableScreenshot", {"--screenshot", "2:{dir}/no/such/folder/shot.png"}, "", "shot.png"},
        UsageFault{"QuitBeforeTheScreenshot",
                   {"--input", "{dir}/taps.txt", "--screenshot", "3:{dir}/shot.png"},
                   "2 quit\n",
                   "shot.png"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace eng
