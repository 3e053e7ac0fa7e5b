/*
 * Checks how InputScript parses key and pad lines: what each event keeps as its argument, and
 * which names are refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/InputScript.h"

namespace eng {
namespace {

TEST(InputScriptKeys, KeyAndPadLinesKeepTheWholeNameAndTheirOrder) {
  InputScript script;
  std::string error;
  // The argument runs to the end of the line, less the "#" comment and the spaces before it, so
  // "Keypad Enter" stays one name.
  ASSERT_TRUE(script.Parse("7 key Escape\n7 pad start\n9 key Keypad Enter   # two words\n9 key P\n",
                           "t", error))
      << error;
  const auto& seven = script.EventsAt(7);
  ASSERT_EQ(seven.size(), 2u);
  EXPECT_EQ(seven[0].kind, ScriptEvent::Kind::Key);
  EXPECT_EQ(seven[0].argument, "Escape");
  EXPECT_EQ(seven[1].kind, ScriptEvent::Kind::Pad);
  EXPECT_EQ(seven[1].argument, "start");
  const auto& nine = script.EventsAt(9);
  ASSERT_EQ(nine.size(), 2u);
  EXPECT_EQ(nine[0].argument, "Keypad Enter");
  EXPECT_EQ(nine[1].argument, "P");
}

TEST(InputScriptKeys, AKeyNameIsNotAGamepadButtonNorTheOtherWayRound) {
  for (const char* line : {"3 pad Escape\n", "3 key a\n", "3 key\n", "3 pad\n"}) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(script.Parse(line, "t", error)) << line;
    // rfind from position 0 asks whether the message starts with this text: the name given to
    // Parse, then the line.
    EXPECT_EQ(error.rfind("t:1: expected", 0), 0u) << error;
  }
}

}  // namespace
}  // namespace eng
