/*
 * Drives a HouseInterstitial through a Scene frame by frame and checks when its card may go up,
 * when a tap takes it down and who receives input in between. The fixture puts the card and a
 * probe for the game in one scene, each with a button under the same point. A test calls
 * Initialize, steps through the two seconds of loading and only then shows the card, since showing
 * it earlier does nothing. Delays are counted in steps, so the checks sit on exact frames. The
 * last test wires its own scene because the order of its objects matters.
 */
#include <gtest/gtest.h>

#include "ads/HouseInterstitial.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

namespace eng {
namespace {

// Turns seconds into steps: loading takes 2 * 60 = 120 frames and a tap may close the card after
// 60. It has to agree with the time one Scene::Step advances.
constexpr int kFramesPerSecond = 60;

// Stands for the game under the card: counts the taps it sees and the presses
// of the buttons bound to it.
class GameUnderneath : public Component {
 public:
  int tapFrames = 0;
  int presses = 0;
  void Update() override {
    if (scene().TapThisFrame()) ++tapFrames;
  }
  // The buttons' onClick and the scripted press both reach this method by the text "Pressed", so
  // the three places must keep the same spelling.
  void Methods(MethodTable& t) override { t.Add("Pressed", [this] { ++presses; }); }
};

UiButton* ButtonAtTheCentre(Scene& scene, const char* name, GameObject* parent, Component& target) {
  GameObject* o = scene.CreateObject(name, parent);
  o->AddComponent<UiRect>()->size = {200, 200};
  auto* button = o->AddComponent<UiButton>();
  button->onClick.Add(&target, "Pressed");
  return button;
}

// The count and the list of points go together, one point for the one tap. The point is the middle
// of a 1280 by 720 canvas, which both buttons cover.
FrameInput TapAtTheCentre() {
  FrameInput input;
  input.taps = 1;
  input.tapPoints.push_back({640, 360});
  return input;
}

// Gives a method name and no point, so it tests the hold on input apart from what lies on top at
// some place.
FrameInput ScriptedPress() {
  FrameInput input;
  input.presses.push_back("Pressed");
  return input;
}

// The card with a button of its own, and the game with a button at the same
// place, made later: without the card's hold on input, the game's button
// would be the one on top.
class HouseInterstitialTest : public ::testing::Test {
 protected:
  // The card is switched off before Activate, so the scene starts with it hidden, and everything
  // is wired before the first step.
  HouseInterstitialTest() {
    GameObject* root = scene.CreateObject("Advertising");
    house = root->AddComponent<HouseInterstitial>();
    house->SetDebugLogging(false);
    GameObject* card = scene.CreateObject("Card", root);
    card->SetActive(false);
    house->card = card;
    house->closeHint = scene.CreateObject("CloseHint", card);
    onCard = scene.CreateObject("OnCard", card)->AddComponent<GameUnderneath>();
    ButtonAtTheCentre(scene, "CardButton", card, *onCard);
    game = scene.CreateObject("Game")->AddComponent<GameUnderneath>();
    ButtonAtTheCentre(scene, "GameButton", &game->gameObject(), *game);
    scene.Activate();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) scene.Step(FrameInput{});
  }
  // The callback counts closings, which lets a test tell a card closed once from one reported
  // twice.
  void Show() {
    house->ShowInterstitial([this] { ++closedCalls; });
  }
  bool CardShown() const { return house->card->activeInHierarchy(); }

  Scene scene;
  // These point into objects the scene made; nothing here deletes them.
  GameUnderneath* game = nullptr;
  GameUnderneath* onCard = nullptr;
  HouseInterstitial* house = nullptr;
  int closedCalls = 0;
};

TEST_F(HouseInterstitialTest, ReadyOnlyOnceItHasLoadedAfterInitialising) {
  // Five seconds is well past the two a load takes, so a load begun without Initialize would show
  // up here.
  Step(5 * kFramesPerSecond);
  EXPECT_FALSE(house->IsInterstitialReady()) << "nothing loads before initialising";
  house->Initialize();
  EXPECT_FALSE(house->IsInterstitialReady());
  // After 119 frames it is still loading; the single step below is the 120th and makes it ready.
  Step(2 * kFramesPerSecond - 1);
  EXPECT_FALSE(house->IsInterstitialReady());
  Step();
  EXPECT_TRUE(house->IsInterstitialReady());

  // Asking to show what is not ready shows nothing.
  house->Initialize();
  // The second Initialize started the load over, so the ad that was ready a moment ago no longer
  // is.
  Show();
  EXPECT_FALSE(CardShown());
  EXPECT_EQ(scene.modal(), nullptr);
}

TEST_F(HouseInterstitialTest, ATapClosesItOnlyAfterASecondAndTheNextOneLoads) {
  house->Initialize();
  Step(2 * kFramesPerSecond);
  Show();
  EXPECT_TRUE(CardShown());
  EXPECT_FALSE(house->IsInterstitialReady()) << "the one on screen is not ready again";
  EXPECT_FALSE(house->closeHint->activeSelf());

  // 58 empty frames and the tap make 59, one short of a second, so that tap does nothing. The
  // empty step after it is the 60th and brings up the hint.
  Step(kFramesPerSecond - 2);
  scene.Step(TapAtTheCentre());  // 59 frames up
  EXPECT_TRUE(CardShown());
  EXPECT_EQ(closedCalls, 0);
  Step();
  EXPECT_TRUE(house->closeHint->activeSelf()) << "a tap may close it from one second on";

  scene.Step(TapAtTheCentre());
  EXPECT_FALSE(CardShown());
  EXPECT_EQ(closedCalls, 1);
  EXPECT_FALSE(house->IsInterstitialReady());
  Step(2 * kFramesPerSecond);
  EXPECT_TRUE(house->IsInterstitialReady());
  EXPECT_EQ(closedCalls, 1);
}

TEST_F(HouseInterstitialTest, WhileUpTheGameSeesNoTapsAndItsButtonsDoNotReact) {
  house->Initialize();
  Step(2 * kFramesPerSecond);
  Show();
  EXPECT_EQ(scene.modal(), house->card.Get());
  // Taps fall on frames 1, 3 and so on to 59, presses on 2, 4 and so on to 60. No tap comes late
  // enough to close the card, so it holds input for the whole loop.
  for (int i = 0; i < kFramesPerSecond; ++i) scene.Step(i % 2 ? ScriptedPress() : TapAtTheCentre());
  EXPECT_EQ(game->tapFrames, 0);
  EXPECT_EQ(game->presses, 0);
  EXPECT_GT(onCard->presses, 0) << "buttons on the card itself still work";

  scene.Step(TapAtTheCentre());
  ASSERT_FALSE(CardShown());
  EXPECT_EQ(game->tapFrames, 0) << "the closing tap belongs to the card";
  EXPECT_EQ(scene.modal(), nullptr);

  // The tap counts once as a tap and once as a press of the game's button; the scripted press
  // makes the second press.
  scene.Step(TapAtTheCentre());
  scene.Step(ScriptedPress());
  EXPECT_EQ(game->tapFrames, 1);
  EXPECT_EQ(game->presses, 2);
}

// A card that names the next level when the game gives one, and the
// player's record otherwise, filled in afresh each time it shows.
TEST_F(HouseInterstitialTest, TheCardSaysWhatTheGameToldIt) {
  GameObject* levelPart = scene.CreateObject("Level", house->card.Get());
  GameObject* statsPart = scene.CreateObject("Stats", house->card.Get());
  auto* next = scene.CreateObject("Next", levelPart)->AddComponent<UiText>();
  next->text = "Next: level {level} - {levelName}";
  auto* record = scene.CreateObject("Record", statsPart)->AddComponent<UiText>();
  record->text = "runs {runs}, best {best}";
  house->levelCard = levelPart;
  house->statsCard = statsPart;
  house->filledTexts = {next, record};
  house->Initialize();
  Step(2 * kFramesPerSecond);

  house->SetCardValues({{"level", "2"}, {"levelName", "The Gorgon's Hall"}, {"runs", "12"}, {"best", "25"}});
  Show();
  EXPECT_TRUE(levelPart->activeInHierarchy());
  EXPECT_FALSE(statsPart->activeInHierarchy());
  EXPECT_EQ(next->text, "Next: level 2 - The Gorgon's Hall");
  Step(kFramesPerSecond);
  scene.Step(TapAtTheCentre());
  ASSERT_FALSE(CardShown());

  Step(2 * kFramesPerSecond);
  // The new values replace the old set: with no "level" among them the stats part shows instead.
  // The record also has to be filled from its original pattern, as the text filled at the first
  // showing has no {runs} left in it.
  house->SetCardValues({{"runs", "13"}, {"best", "30"}});
  Show();
  EXPECT_FALSE(levelPart->activeInHierarchy());
  EXPECT_TRUE(statsPart->activeInHierarchy());
  EXPECT_EQ(record->text, "runs 13, best 30");
}

// The card goes up from a tap seen by a component that runs before the game.
class ShowsOnTap : public Component {
 public:
  HouseInterstitial* house = nullptr;
  void Update() override {
    if (scene().TapThisFrame()) house->ShowInterstitial([] {});
  }
};

TEST(HouseInterstitialShownMidFrame, TheRestOfThatFramesTapsAreTheCards) {
  Scene scene;
  GameObject* root = scene.CreateObject("Advertising");
  auto* house = root->AddComponent<HouseInterstitial>();
  house->SetDebugLogging(false);
  house->card = scene.CreateObject("Card", root);
  house->card->SetActive(false);
  house->closeHint = scene.CreateObject("CloseHint", house->card.Get());
  // Opener is made before Game so that its Update runs first. The other way round, the game would
  // count the tap before the card was up.
  scene.CreateObject("Opener")->AddComponent<ShowsOnTap>()->house = house;
  auto* game = scene.CreateObject("Game")->AddComponent<GameUnderneath>();
  scene.Activate();
  house->Initialize();
  for (int i = 0; i < 2 * kFramesPerSecond; ++i) scene.Step(FrameInput{});

  scene.Step(TapAtTheCentre());
  ASSERT_TRUE(house->card->activeInHierarchy());
  EXPECT_EQ(game->tapFrames, 0);
}

}  // namespace
}  // namespace eng
