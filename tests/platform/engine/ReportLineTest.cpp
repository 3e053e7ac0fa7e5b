// The report's line writer must give the very bytes the json library gives
// for the same object: the report is a contract, and runs are compared by hash.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ReportLine.h"

namespace eng {
namespace {

// AppendTo adds to what the string already holds, so starting from an empty one yields this line
// alone, with its newline.
std::string Written(ReportLine& line) {
  std::string text;
  line.AppendTo(text);
  return text;
}

struct NumberCase {
  const char* name;
  double value;
};

class ReportLineNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(ReportLineNumbers, AreWrittenAsTheJsonLibraryWritesThem) {
  const double value = GetParam().value;
  ReportLine line;
  line.Start().Set("v", value);
  nlohmann::json expected = {{"v", value}};
  EXPECT_EQ(Written(line), expected.dump() + "\n");
}

// The values sit where number formats tend to differ: -0.0 keeps its sign, 2.0 keeps its decimal
// part, and -1.45f widened to double is not the double -1.45. JSON has no NaN or infinity, so the
// library writes null for both.
INSTANTIATE_TEST_SUITE_P(
    Doubles, ReportLineNumbers,
    testing::Values(NumberCase{"Zero", 0.0}, NumberCase{"NegativeZero", -0.0}, NumberCase{"Whole", 2.0},
                    NumberCase{"OneSixtieth", 1.0 / 60}, NumberCase{"WidenedFloat", static_cast<double>(-1.45f)},
                    NumberCase{"Huge", 1e300}, NumberCase{"Tiny", 5e-324}, NumberCase{"JustPastDigits", 1e16},
                    NumberCase{"SmallFraction", 0.0001}, NumberCase{"NotANumber", std::nan("")},
                    NumberCase{"Infinite", std::numeric_limits<double>::infinity()}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

TEST(ReportLine, WritesKeysSortedAtEveryLevelWithEachKindOfValue) {
  ReportLine line;
  ReportObject root = line.Start();
  // Keys go in unsorted, time before frame and Pillar before Harpy. The library's default object
  // sorts its keys, and that is the order to match.
  root.Set("time", 0.5);
  root.Set("frame", std::uint64_t{18446744073709551615u});
  ReportObject inner = root.Object("tags");
  inner.Set("Pillar", 2);
  // The smallest 64-bit signed value. It is formed by a subtraction because 9223372036854775808
  // does not fit the signed type before the minus applies.
  inner.Set("Harpy", std::int64_t{-9223372036854775807 - 1});
  root.SetNull("boss");
  root.Set("on", true);
  // Covers a quote, a backslash, short escapes, a control byte without a short escape, and a
  // two-byte UTF-8 character that dump leaves as it is.
  root.Set("name", "say \"hi\"\\\n\t\x01 \xce\xb1");
  root.Object("empty");

  const nlohmann::json expected = {{"time", 0.5},
                                   {"frame", std::uint64_t{18446744073709551615u}},
                                   {"tags", {{"Pillar", 2}, {"Harpy", std::int64_t{-9223372036854775807 - 1}}}},
                                   {"boss", nullptr},
                                   {"on", true},
                                   {"name", "say \"hi\"\\\n\t\x01 \xce\xb1"},
                                   {"empty", nlohmann::json::object()}};
  EXPECT_EQ(Written(line), expected.dump() + "\n");
}

TEST(ReportLine, StartingAgainForgetsTheLastLine) {
  ReportLine line;
  ReportObject first = line.Start();
  first.Set("score", 3);
  first.Object("hero").Set("x", 1.0);
  // The text is dropped; the call makes the restart follow a line that was already written out.
  Written(line);
  line.Start().Set("score", 4);
  EXPECT_EQ(Written(line), "{\"score\":4}\n");
}

}  // namespace
}  // namespace eng
