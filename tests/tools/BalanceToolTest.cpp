// tools/balance on the real game: a short run gives a table, a CSV and a chart.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testkit/ChildProcess.h"
#include "testkit/TempFolder.h"

namespace {

using eng::testkit::RunChild;
using eng::testkit::TempFolder;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// getline gives no empty part at the end: "a,b," splits into two parts, and text that ends in a
// newline has no extra line. The line and cell counts in the test below rely on this.
std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, by);) parts.push_back(part);
  return parts;
}

// A file that cannot be opened reads as empty text, so a missing output shows up as a failed check
// on its content.
std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(BalanceTool, TwoSeedsOfTheFirstLevelGiveAWellFormedTableCsvAndChart) {
  TempFolder folder;
  const auto csv = folder.path() / "balance.csv";
  const auto png = folder.path() / "survival.png";
  const auto run =
      RunChild(ORVANE_BALANCE_BINARY,
               {"--seeds", "2", "--levels", "1", "--jobs", "2", "--game", ORVANE_BINARY, "--assets",
                ORVANE_ASSET_DIR, "--csv", csv.string(), "--plot", png.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const auto lines = Split(run.out, '\n');
  ASSERT_EQ(lines.size(), 2u) << run.out;
  EXPECT_THAT(lines[0], StartsWith("level  runs  finished  first hit s  death s"));
  EXPECT_THAT(
      lines[1],
      ::testing::MatchesRegex(
          "1 +2 +[0-9]+ % +([0-9]+\\.[0-9]|-) +([0-9]+\\.[0-9]|-) +([0-9]+\\.[0-9]|-) +- +-.*"));

  const auto rows = Split(Read(csv), '\n');
  ASSERT_EQ(rows.size(), 2u);
  const auto header = Split(rows[0], ',');
  EXPECT_EQ(header.front(), "level");
  EXPECT_EQ(header.size(), 9u);
  // The last cell, the deaths by stage, is empty when no run died, and Split would drop it. The
  // added comma closes that cell so that it counts; after a cell with text it adds nothing.
  const auto cells = Split(rows[1] + ",", ',');
  ASSERT_EQ(cells.size(), header.size()) << rows[1];
  EXPECT_EQ(cells[0], "1");
  EXPECT_EQ(cells[1], "2");
  const double finished = std::stod(cells[2]);
  // Two runs can finish 0, 1 or 2 times, so the cell reads 0.00, 0.50 or 1.00, and all three
  // convert exactly.
  EXPECT_TRUE(finished == 0 || finished == 0.5 || finished == 1) << cells[2];
  // Only ENDLESS has scores.
  EXPECT_EQ(cells[6], "");

  EXPECT_THAT(Read(png), StartsWith("\x89PNG"));
}

// The list is refused while the options are read, before a flight starts, which is why the exit
// code is 2 and not the 1 of a failed run.
TEST(BalanceTool, RefusesALevelTheGameDoesNotHave) {
  const auto run = RunChild(ORVANE_BALANCE_BINARY, {"--levels", "1,7"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.err, HasSubstr("--levels"));
}

}  // namespace
