#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/ComponentRegistry.h"
#include "testkit/ChildProcess.h"
#include "testkit/EveryComponent.h"

namespace eng {
namespace {

using ::testing::HasSubstr;

TEST(DescribeComponents, ListsEveryComponentTypeOfTheGameWithItsFields) {
  const auto run = testkit::RunChild(ORVANE_BINARY, {"--describe-components"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  Orvane::testkit::RegisterEveryComponent();
  for (const std::string& type : ComponentRegistry::Instance().Names())
    EXPECT_THAT(run.out, HasSubstr("\n" + type + "\n")) << type;
  // A required field checked after it is read, a field checked against the
  // scene, and a stage table with its rule and the fields of its records.
  EXPECT_THAT(run.out, HasSubstr("\n  points: a list, each a list of 2 numbers (required)\n"));
  EXPECT_THAT(run.out,
              HasSubstr("\n  sortingLayer: a text = \"Default\"\n  sortingOrder: a whole number = 0\n"));
  EXPECT_THAT(run.out, HasSubstr("\n  stages: a list, each an object with fields; an ENDLESS table of one stage"
                                 " or more (required)\n    name: a text = \"\"\n"));
}

}  // namespace
}  // namespace eng
