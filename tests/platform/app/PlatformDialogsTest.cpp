/*
 * Checks how PlatformDialogs gets an answer to a NativeDialog and runs the matching button's
 * action. There are three ways: with no window function the dialog waits for Answer, with one that
 * returns an index it is settled inside Open, and with one that returns kDialogAnsweredLater it is
 * shown at once but still waits for Answer. Question records the actions that ran, so a test sees
 * both which ran and how often. The last two tests follow an answer from the input script, first
 * through the parser and then through the whole program.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "HeadlessOrvane.h"
#include "app/InputScript.h"
#include "app/PlatformDialogs.h"
#include "engine/Backend.h"
#include "testkit/TempFolder.h"

namespace eng {
namespace {

// A button label as a test name: "Yes!" is Yes.
std::string Letters(const std::string& label) {
  // GoogleTest allows no punctuation in test names. The cast is needed because isalnum is
  // undefined for negative char values.
  std::string letters;
  for (char c : label)
    if (std::isalnum(static_cast<unsigned char>(c))) letters += c;
  return letters;
}

// The rating question, recording which answer's action ran.
struct Question {
  std::vector<std::string> ran;
  NativeDialog dialog{"Howdy!", "Rate?"};
  // The actions hold a pointer to this object, so a Question must stay where it was made and
  // outlive the use of its dialog.
  Question() {
    dialog.SetAffirmativeButton("Yes!", [this] { ran.push_back("Yes!"); });
    dialog.SetNeutralButton("Later", [this] { ran.push_back("Later"); });
    dialog.SetNegativeButton("No", [this] { ran.push_back("No"); });
  }
};

class ScriptedAnswerTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScriptedAnswerTest, WithoutAWindowTheDialogWaitsForTheScriptsAnswer) {
  Question q;
  PlatformDialogs dialogs;
  dialogs.Open(q.dialog);
  EXPECT_TRUE(dialogs.HasOpenDialog());
  EXPECT_TRUE(q.ran.empty());

  dialogs.Answer(GetParam());
  EXPECT_EQ(q.ran, std::vector<std::string>{GetParam()});
  EXPECT_FALSE(dialogs.HasOpenDialog());
  // The same answer again must find nothing to run, or one question could act twice.
  dialogs.Answer(GetParam());
  EXPECT_EQ(q.ran.size(), 1u) << "an answered dialog is gone";
}

INSTANTIATE_TEST_SUITE_P(Labels, ScriptedAnswerTest, ::testing::Values("Yes!", "Later", "No"),
                         [](const auto& info) { return Letters(info.param); });

TEST(ScriptedAnswer, NoDialogOpenOrNoSuchButtonRunsNothing) {
  Question q;
  PlatformDialogs dialogs;
  // Given before a dialog is open, this answer is dropped and not kept for the one opened next.
  dialogs.Answer("Later");
  dialogs.Open(q.dialog);
  dialogs.Answer("Maybe");
  EXPECT_TRUE(q.ran.empty());
  EXPECT_TRUE(dialogs.HasOpenDialog());
  dialogs.Answer("No");
  EXPECT_EQ(q.ran, std::vector<std::string>{"No"});
}

// The index is the place in the list of labels: 0 affirmative, 1 neutral, 2 negative. With -1 no
// button was chosen, so no action runs, yet the dialog still counts as closed.
struct BoxCase {
  int chosen;
  std::vector<std::string> ran;
};

class MessageBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxTest, WithAWindowTheBoxAsksAtOnceAffirmativeFirst) {
  Question q;
  std::vector<std::string> shownLabels;
  PlatformDialogs dialogs([&](const std::string& title, const std::string& message,
                              const std::vector<std::string>& labels) {
    EXPECT_EQ(title, "Howdy!");
    EXPECT_EQ(message, "Rate?");
    shownLabels = labels;
    return GetParam().chosen;
  });
  dialogs.Open(q.dialog);
  EXPECT_EQ(shownLabels, (std::vector<std::string>{"Yes!", "Later", "No"}));
  EXPECT_EQ(q.ran, GetParam().ran);
  EXPECT_FALSE(dialogs.HasOpenDialog());
}

INSTANTIATE_TEST_SUITE_P(Choices, MessageBoxTest,
                         ::testing::Values(BoxCase{0, {"Yes!"}}, BoxCase{1, {"Later"}},
                                           BoxCase{2, {"No"}}, BoxCase{-1, {}}),
                         [](const auto& info) {
                           // The case with no choice has no first label to take a name from, so it
                           // needs a fixed one.
                           return info.param.ran.empty() ? "NoneChosen" : Letters(info.param.ran[0]);
                         });

// A page shows its dialog beside the game and hears the answer later.
TEST(PageDialog, ShownAtOnceItStaysOpenUntilTheAnswerComes) {
  Question q;
  std::vector<std::string> shownLabels;
  PlatformDialogs dialogs(
      [&](const std::string&, const std::string&, const std::vector<std::string>& labels) {
        shownLabels = labels;
        // This value keeps the dialog open, where -1 would close it unanswered.
        return kDialogAnsweredLater;
      });
  dialogs.Open(q.dialog);
  EXPECT_EQ(shownLabels, (std::vector<std::string>{"Yes!", "Later", "No"}));
  EXPECT_TRUE(q.ran.empty());
  EXPECT_TRUE(dialogs.HasOpenDialog());

  dialogs.Answer("Later");
  EXPECT_EQ(q.ran, std::vector<std::string>{"Later"});
  EXPECT_FALSE(dialogs.HasOpenDialog());
}

TEST(ScriptedAnswer, TheScriptKeepsTheLabelWhole) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(script.Parse("12 answer Yes!   # the rating prompt\n13 answer Later\n", "t", error))
      << error;
  ASSERT_EQ(script.EventsAt(12).size(), 1u);
  EXPECT_EQ(script.EventsAt(12)[0].kind, ScriptEvent::Kind::Answer);
  EXPECT_EQ(script.EventsAt(12)[0].argument, "Yes!");
  EXPECT_EQ(script.EventsAt(13)[0].argument, "Later");
}

TEST(ScriptedAnswer, TheGameShrugsOffAnAnswerWithNoDialogOpen) {
  testkit::TempFolder folder;
  const auto input = folder.Write("answers.txt", "3 answer Later\n5 answer Yes!\n");
  // Both answers fall inside the 10 frames, so the program does meet them and has to carry on
  // without a word.
  const auto run = testkit::RunHeadless(folder, {"--frames", "10", "--input", input.string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace eng
