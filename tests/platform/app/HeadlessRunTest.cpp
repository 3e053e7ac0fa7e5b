/*
 * Runs the built program without a window and checks the files it leaves behind: the report with
 * one JSON object per line, and the screenshots. Each test has a temporary folder that takes its
 * input script, its outputs and the program's saved data. The exit code is checked before the
 * files are read, so a failed start shows its own message rather than a missing file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HeadlessOrvane.h"
#include "testkit/TempFolder.h"

namespace eng {
namespace {

using testkit::RunHeadless;
using testkit::TempFolder;

// Binary mode keeps PNG bytes as they are. A file that cannot be opened gives an empty string, not
// an error.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The newline that ends the last line adds no empty entry, so the size is the number of report
// lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The two counts differ when the script quits before the last frame asked for.
struct ReportCase {
  const char* name;
  const char* input;  // empty: no --input
  int frames;
  int lines;
};

class ReportTest : public ::testing::TestWithParam<ReportCase> {
 protected:
  TempFolder folder;
};

TEST_P(ReportTest, WritesOneLinePerFrameRun) {
  const ReportCase& c = GetParam();
  const auto report = folder.path() / "run.jsonl";
  std::vector<std::string> args = {"--frames", std::to_string(c.frames), "--seed", "3",
                                   "--report", report.string()};
  if (*c.input) args.insert(args.end(), {"--input", folder.Write("taps.txt", c.input).string()});
  const auto run = RunHeadless(folder, args);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");

  const auto lines = Lines(ReadFile(report));
  ASSERT_EQ(lines.size(), static_cast<size_t>(c.lines));
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto line = nlohmann::json::parse(lines[i]);
    // Frames count from 1, and time is that of the frame's end: frame 30 stands at 0.5 seconds.
    const uint64_t frame = i + 1;
    EXPECT_EQ(line.at("frame").get<uint64_t>(), frame);
    EXPECT_DOUBLE_EQ(line.at("time").get<double>(), static_cast<double>(frame) / 60);
    ASSERT_TRUE(line.at("tags").is_object());
    for (const auto& [tag, count] : line.at("tags").items()) EXPECT_GT(count.get<int>(), 0) << tag;
  }
}

// A quit at frame 10 stops the run before that frame is reported, which leaves 9 lines of the 30
// asked for.
INSTANTIATE_TEST_SUITE_P(
    Runs, ReportTest,
    ::testing::Values(ReportCase{"Plain", "", 30, 30},
                      ReportCase{"WithTaps", "3 tap\n4 tap\n4 tap\n20 focus lost\n21 focus gained\n", 30, 30},
                      ReportCase{"QuitEarly", "5 tap\n10 quit\n", 30, 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeadlessRunTest, SameSeedAndInputGiveTheSameReport) {
  TempFolder folder;
  const std::string input =
      folder.Write("taps.txt", "5 tap\n6 tap\n30 tap\n31 pause\n40 resume\n41 tap\n").string();
  // Both runs keep their saved data in the same folder, so the second report must match whatever
  // the first run left there. The check inside is EXPECT because ASSERT cannot be used in a
  // function that returns a value.
  auto reportOf = [&](const std::string& name) {
    const auto report = folder.path() / name;
    const auto run = RunHeadless(
        folder, {"--frames", "120", "--seed", "42", "--input", input, "--report", report.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return ReadFile(report);
  };
  const std::string first = reportOf("first.jsonl");
  // Without this, two missing reports would compare as equal.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, reportOf("second.jsonl"));
}

// Width and height from a PNG's header, or {0, 0} when it is not a PNG.
std::pair<uint32_t, uint32_t> PngSize(const std::string& bytes) {
  const std::string signature = "\x89PNG\r\n\x1a\n";
  // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of "IHDR", then 4
  // each for width and height.
  if (bytes.size() < 24 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return {0, 0};
  // PNG stores numbers with the highest byte first: 00 00 05 00 is 5 * 256 = 1280. The cast stops
  // bytes from 0x80 up being sign-extended and spoiling the higher bits.
  auto be32 = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  return {be32(16), be32(20)};
}

TEST(HeadlessRunTest, ScreenshotsAreWrittenAsCanvasSizedPngs) {
  TempFolder folder;
  const auto early = folder.path() / "early.png";
  const auto fifth = folder.path() / "fifth.png";
  const auto run = RunHeadless(folder, {"--frames", "6", "--screenshot", "2:" + early.string(),
                                        "--screenshot", "5:" + fifth.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  for (const auto& shot : {early, fifth})
    EXPECT_EQ(PngSize(ReadFile(shot)), (std::pair<uint32_t, uint32_t>{1280, 720})) << shot;
}

}  // namespace
}  // namespace eng
