/*
 * Plays the ARCADE cut-scene in a test world and follows its dialogue through typing, taps and the
 * speakers' entries. Play builds the scene hidden, activates the world, sets the game state and
 * shows it, which starts the first line. From there the tests step frames or tap, and watch the
 * intro's fields, the two texts and the list of played sounds. A line goes from entry, if the
 * speaker has yet to walk in, to typing, to done; a tap finishes a line being typed and the next
 * one moves on.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/UiTween.h"
#include "screens/ArcadeIntro.h"
#include "testkit/GameScene.h"

namespace Orvane {
namespace {

using testkit::GameScene;
using testkit::Shown;
using testkit::SoundId;

using Line = ArcadeIntro::SpeechLine;
using Speaker = ArcadeIntro::Speaker;
using GameState = GameManager::GameState;

constexpr float kEntrySeconds = 0.5f;
constexpr double kFrame = eng::Scene::kFrameSeconds;

// The cut-scene as the scene data builds it: both speakers with an entry
// tween that calls back when it ends, a bubble with a text for each. It is
// hidden at load and shown by the run manager when ARCADE is pressed.
class ArcadeIntroTest : public ::testing::Test {
 protected:
  void Play(std::vector<Line> lines) {
    eng::GameObject* root = world.Object("ArcadeIntro");
    intro = root->AddComponent<ArcadeIntro>();
    intro->speechLines = std::move(lines);
    // `intro` must be set by now, since AddSpeaker binds the entry callback to it.
    intro->daedalusObject = AddSpeaker("Daedalus", root, "TWEEN_DaeadlusInComplete");
    intro->minosObject = AddSpeaker("Minos", root, "TWEEN_MinosInComplete");
    intro->bubbleDaedalus = world.Object("BubbleDaedalus", root);
    intro->bubbleMinos = world.Object("BubbleMinos", root);
    textDaedalus = world.Text("TextDaedalus", intro->bubbleDaedalus.Get());
    textMinos = world.Text("TextMinos", intro->bubbleMinos.Get());
    intro->textDaedalus = textDaedalus;
    intro->textMinos = textMinos;
    // Hidden before the world is activated, so the dialogue does not begin until the state is set
    // and the root is shown.
    root->SetActive(false);
    world.Activate();
    world.Step();

    world.gm->gameState = GameState::DOING_ARCADE_FIRST_CUT_SCENE;
    root->SetActive(true);
  }

  eng::GameObject* AddSpeaker(const std::string& name, eng::GameObject* root, const char* callback) {
    eng::GameObject* o = world.Object(name, root);
    auto* entry = o->AddComponent<eng::UiTween>();
    entry->duration = kEntrySeconds;
    entry->onComplete.Add(intro, callback);
    return o;
  }

  // False if the condition does not come about, so callers assert the result.
  bool Typing() { return world.StepUntil([&] { return intro->typing; }); }
  bool LineDone() { return world.StepUntil([&] { return intro->lineDone; }); }
  std::vector<float> BlipPitches() const {
    std::vector<float> pitches;
    for (const auto& p : world.sounds.played)
      if (p.id == SoundId::SOUND_FX_SPEAK_LETTER_BLIP) pitches.push_back(p.pitch);
    return pitches;
  }

  GameScene world{testkit::ScreenWorld()};
  ArcadeIntro* intro = nullptr;
  eng::UiText* textDaedalus = nullptr;
  eng::UiText* textMinos = nullptr;
};

TEST_F(ArcadeIntroTest, TypesALineNoFasterThanTheDelayWithABlipOnEverySecondLetter) {
  const std::string line = "Fly, Orvan";  // ten letters
  Play({{Speaker::DAEDALUS, line}, {Speaker::DAEDALUS, "next"}});
  EXPECT_TRUE(textDaedalus->text.empty());
  ASSERT_TRUE(Typing());
  EXPECT_TRUE(Shown(*textDaedalus));
  EXPECT_FALSE(intro->bubbleMinos->activeSelf());

  std::vector<double> letterTimes;
  while (!intro->lineDone && letterTimes.size() <= line.size()) {
    world.Step();
    // An unchanged count is a frame of waiting. The step past the last letter raises the count
    // too, so lineDone is checked before a time is recorded.
    if (intro->lettersShown == static_cast<int>(letterTimes.size())) continue;
    if (intro->lineDone) break;
    letterTimes.push_back(world.scene.Now());
    const int letters = static_cast<int>(letterTimes.size());
    EXPECT_EQ(textDaedalus->text, line.substr(0, letters));
    // Integer division: no blip after letter 1, one after 2 and 3, five after 10.
    EXPECT_EQ(world.sounds.Count(SoundId::SOUND_FX_SPEAK_LETTER_BLIP), letters / 2)
        << "after letter " << letters;
  }
  ASSERT_EQ(letterTimes.size(), line.size());
  ASSERT_TRUE(intro->lineDone);

  // The pause before the first typing frame was longer than the delay.
  const double delay = intro->betweenLetterDelay;
  // Nine gaps between ten letters, plus the one from the last letter to the end of the line.
  std::vector<double> gaps;
  for (size_t i = 1; i < letterTimes.size(); ++i) gaps.push_back(letterTimes[i] - letterTimes[i - 1]);
  gaps.push_back(world.scene.Now() - letterTimes.back());  // until the line counts as done
  for (double gap : gaps) {
    // A letter comes in the first frame past the delay, so a gap is longer than the delay but by
    // no more than a frame; 1e-9 allows for rounding.
    EXPECT_GT(gap, delay);
    EXPECT_LE(gap, delay + kFrame + 1e-9);
  }
  EXPECT_EQ(textDaedalus->text, line);
  EXPECT_EQ(BlipPitches(), std::vector<float>(5, 1.0f));
}

TEST_F(ArcadeIntroTest, ATapFinishesTheLineTheNextMovesOnAndAfterTheLastTheRunGoesOn) {
  Play({{Speaker::DAEDALUS, "Wings of wax"}, {Speaker::DAEDALUS, "Fly!"}});
  ASSERT_TRUE(Typing());
  world.Step(20);
  // Makes sure the tap lands in the middle of the twelve-character line.
  ASSERT_LT(intro->lettersShown, 5);

  world.Tap();
  EXPECT_EQ(textDaedalus->text, "Wings of wax");
  EXPECT_TRUE(intro->lineDone);
  EXPECT_FALSE(intro->typing);
  EXPECT_EQ(intro->lineIndex, 0) << "the tap that finishes a line does not move on";

  world.Tap();
  EXPECT_EQ(intro->lineIndex, 1);
  EXPECT_TRUE(intro->typing);
  EXPECT_TRUE(intro->shownText.empty());

  // The last line takes two taps as well: this one completes it, the next hides the intro and
  // hands the run its cleanup state.
  world.Tap();
  EXPECT_EQ(textDaedalus->text, "Fly!");
  EXPECT_TRUE(intro->gameObject().activeSelf());
  EXPECT_EQ(world.gm->gameState, GameState::DOING_ARCADE_FIRST_CUT_SCENE);

  world.Tap();
  EXPECT_FALSE(intro->gameObject().activeSelf());
  EXPECT_EQ(world.gm->gameState, GameState::DOING_ARCADE_FIRST_CUT_SCENE_CLEANUP);
}

// A speaker's bubble pops in showing nothing of the line it showed last,
// not even for one frame.
TEST_F(ArcadeIntroTest, ABubbleComesBackEmptyForItsSpeakersNextLine) {
  Play({{Speaker::DAEDALUS, "Wings of wax"},
        {Speaker::MINOS, "Never!"},
        {Speaker::DAEDALUS, "Fly!"}});
  ASSERT_TRUE(Typing());
  world.Tap();
  world.Tap();  // on to Minos, who walks in first
  ASSERT_TRUE(Typing());
  world.Tap();
  // The old text is still there while the bubble is hidden, so the empty text below comes from
  // showing it again.
  ASSERT_EQ(textDaedalus->text, "Wings of wax");

  world.Tap();  // back to Daedalus: his bubble shows again this frame
  ASSERT_EQ(intro->lineIndex, 2);
  EXPECT_TRUE(intro->bubbleDaedalus->activeSelf());
  EXPECT_EQ(textDaedalus->text, "");
}

TEST_F(ArcadeIntroTest, MinosBlipsLowerAndTheAlternationCarriesOverFromLineToLine) {
  Play({{Speaker::DAEDALUS, "abc"}, {Speaker::MINOS, "de"}});
  // Counted through both lines, b is the second letter and d the fourth, so those two blip and a,
  // c and e are silent.
  ASSERT_TRUE(LineDone());
  world.Tap();
  ASSERT_TRUE(Typing());
  ASSERT_TRUE(LineDone());
  EXPECT_EQ(textMinos->text, "de");
  // Daedalus's second letter, then Minos's first.
  EXPECT_EQ(BlipPitches(), (std::vector<float>{1.0f, 0.7f}));
}

TEST_F(ArcadeIntroTest, ALetterIsOneCharacterEvenWhenItTakesSeveralBytes) {
  Play({{Speaker::DAEDALUS, "Dédale"}});
  ASSERT_TRUE(Typing());
  // In UTF-8 é takes two bytes, so two letters here are three bytes.
  ASSERT_TRUE(world.StepUntil([&] { return intro->lettersShown == 2; }));
  EXPECT_EQ(textDaedalus->text, "Dé");
  ASSERT_TRUE(LineDone());
  EXPECT_EQ(intro->lettersShown, 7) << "six letters, then the step past the end";
  EXPECT_EQ(textDaedalus->text, "Dédale");
}

struct MinosCase {
  const char* name;
  std::vector<Line> lines;
  int minosLine;
};

// GoogleTest calls this to name a case in its messages instead of dumping bytes.
void PrintTo(const MinosCase& c, std::ostream* out) { *out << c.name; }

class MinosEntryTest : public ArcadeIntroTest, public ::testing::WithParamInterface<MinosCase> {};

TEST_P(MinosEntryTest, NothingIsTypedUntilHisEntryAnimationHasEnded) {
  Play(GetParam().lines);
  // Taps past lines that are done until Minos appears; when he opens the dialogue no tap is
  // needed.
  ASSERT_TRUE(world.StepUntil([&] {
    if (intro->lineDone) world.Tap();
    return intro->minosObject->activeSelf();
  }));
  EXPECT_EQ(intro->lineIndex, GetParam().minosLine);
  EXPECT_FALSE(intro->bubbleDaedalus->activeSelf());
  const double arrivalStarted = world.scene.Now();
  // "Go" has already blipped once in the first case, so the count is compared, not expected to be
  // 0.
  const int blipsBefore = world.sounds.Count(SoundId::SOUND_FX_SPEAK_LETTER_BLIP);

  // The checks run in each frame until typing starts, so text or a bubble shown early for a single
  // frame fails.
  ASSERT_TRUE(world.StepUntil([&] {
    if (intro->typing) return true;
    EXPECT_TRUE(textMinos->text.empty());
    EXPECT_FALSE(intro->bubbleMinos->activeSelf());
    return false;
  }));
  EXPECT_GE(world.scene.Now() - arrivalStarted, kEntrySeconds - 1e-9);
  EXPECT_EQ(world.sounds.Count(SoundId::SOUND_FX_SPEAK_LETTER_BLIP), blipsBefore);
  EXPECT_TRUE(intro->bubbleMinos->activeSelf());

  ASSERT_TRUE(LineDone());
  EXPECT_EQ(textMinos->text, "Never");
}

// The lambda supplies the test names, which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Dialogues, MinosEntryTest,
    ::testing::Values(
        MinosCase{"AfterDaedalus", {{Speaker::DAEDALUS, "Go"}, {Speaker::MINOS, "Never"}}, 1},
        MinosCase{"OpeningTheDialogue", {{Speaker::MINOS, "Never"}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvane
