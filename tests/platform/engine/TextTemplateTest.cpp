/*
 * Runs FillIn over a table of patterns, each as its own named test, against one shared set of
 * values. Patterns whose braces enclose no known name, or never close, must come back unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/TextTemplate.h"

namespace eng {
namespace {

struct Case {
  const char* name;
  const char* pattern;
  const char* filled;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class FillInTest : public ::testing::TestWithParam<Case> {};

TEST_P(FillInTest, NamedValuesReplaceTheirNamesAndNothingElse) {
  // The value of name carries braces of its own, and TwoNames expects {Gorgon} to reach the output
  // as written. The value of empty is no text, so [{empty}] becomes [].
  const TextValues values{{"level", "2"}, {"name", "The {Gorgon}'s Hall"}, {"empty", ""}};
  EXPECT_EQ(FillIn(GetParam().pattern, values), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FillInTest,
    testing::Values(Case{"NoNames", "tap to continue", "tap to continue"},
                    Case{"TwoNames", "level {level} - {name}", "level 2 - The {Gorgon}'s Hall"},
                    Case{"SameNameTwice", "{level}{level}", "22"},
                    Case{"EmptyValue", "[{empty}]", "[]"},
                    Case{"UnknownNameStays", "best {best}", "best {best}"},
                    Case{"UnclosedBrace", "level {level", "level {level"},
                    Case{"EmptyBraces", "a {} b", "a {} b"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
