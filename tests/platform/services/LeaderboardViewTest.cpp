#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "engine/Ui.h"
#include "services/LeaderboardView.h"

namespace eng {
namespace {

// The game under the view: a button that opens it, a button that counts its
// presses, and a record of whether the game saw a tap in each frame.
class GameUnderView : public Component {
 public:
  int presses = 0;
  std::vector<bool> tapsSeen;

  void Update() override { tapsSeen.push_back(scene().TapThisFrame()); }
  void Methods(MethodTable& t) override {
    t.Add("Open", [this] { LeaderboardView::OpenIn(scene(), {250, 3}); });
    t.Add("Count", [this] { ++presses; });
  }
};

class LeaderboardViewTest : public testing::Test {
 protected:
  LeaderboardViewTest() {
    GameObject* root = scene.CreateObject("Game");
    game = root->AddComponent<GameUnderView>();
    Button("OpenButton", {-300, 0, 0}, "Open");
    Button("CountButton", {300, 0, 0}, "Count");

    GameObject* boards = scene.CreateObject("Leaderboards");
    view = boards->AddComponent<LeaderboardView>();
    view->textHighScores = scene.CreateObject("Endless", boards)->AddComponent<UiText>();
    view->textHighStageArcade = scene.CreateObject("Arcade", boards)->AddComponent<UiText>();
    boards->SetActive(false);
    scene.Activate();
    scene.Step(FrameInput{});
  }

  void Button(const char* name, Vec3 position, const char* call) {
    GameObject* o = scene.CreateObject(name);
    o->transform().SetPosition(position);
    o->AddComponent<UiRect>()->size = {100, 100};
    o->AddComponent<UiButton>()->onClick.Add(game, call);
  }

  // A pointer tap on a button (canvas origin at the centre, screen at top-left).
  static FrameInput TapAt(Vec3 position) {
    FrameInput input;
    input.taps = 1;
    input.tapPoints = {{640 + position.x, 360 - position.y}};
    return input;
  }

  bool Open() const { return view->gameObject().activeSelf(); }

  Scene scene;
  GameUnderView* game = nullptr;
  LeaderboardView* view = nullptr;
};

TEST_F(LeaderboardViewTest, OpensWithBothBestsAndHoldsTheTapsUntilATapClosesIt) {
  game->tapsSeen.clear();
  scene.Step(TapAt({-300, 0, 0}));
  ASSERT_TRUE(Open()) << "the tap that opens the view must not close it";
  EXPECT_EQ(view->textHighScores->text, "250");
  EXPECT_EQ(view->textHighStageArcade->text, "3");
  EXPECT_EQ(scene.modal(), &view->gameObject());

  scene.Step(FrameInput{});
  EXPECT_TRUE(Open());

  // The closing tap and a scripted press both land on the game's button.
  FrameInput closing = TapAt({300, 0, 0});
  closing.presses = {"Count"};
  scene.Step(closing);
  EXPECT_FALSE(Open());
  EXPECT_EQ(scene.modal(), nullptr);
  EXPECT_EQ(game->presses, 0);

  scene.Step(TapAt({300, 0, 0}));
  EXPECT_EQ(game->presses, 1);
  EXPECT_EQ(game->tapsSeen, (std::vector<bool>{false, false, false, true}));
}

TEST_F(LeaderboardViewTest, HiddenByAnyoneElseItGivesTheTapsBack) {
  LeaderboardView::OpenIn(scene, {});
  view->gameObject().SetActive(false);
  EXPECT_EQ(scene.modal(), nullptr);
  scene.Step(TapAt({300, 0, 0}));
  EXPECT_EQ(game->presses, 1);
}

TEST(LeaderboardViewOpen, ASceneWithoutTheViewOpensNothing) {
  Scene scene;
  scene.CreateObject("Game");
  scene.Activate();
  EXPECT_FALSE(LeaderboardView::OpenIn(scene, {}));
  EXPECT_EQ(scene.modal(), nullptr);
}

}  // namespace
}  // namespace eng
