// The keyboard and gamepad focus over the buttons a tap could reach.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Ui.h"

namespace eng {
namespace {

// Notes which button was pressed, and whether the game saw a tap.
class Panel : public Component {
 public:
  std::vector<std::string> pressed;
  std::vector<bool> tapsSeen;
  // Set by the fixture before any key is sent; pressing Settings uses both pointers without a
  // check.
  GameObject* hideOnSettings = nullptr;
  GameObject* showOnSettings = nullptr;

  // Adds one entry each time the panel updates, so after a Step the last entry tells what the game
  // saw in it.
  void Update() override { tapsSeen.push_back(scene().TapThisFrame()); }
  void Methods(MethodTable& t) override {
    for (const char* name : {"Play", "Home", "Pet", "Settings", "Sound", "Music", "Corner"})
      t.Add(name, [this, name] {
        // The name is captured by value. It points to a string literal, so it stays valid after
        // the loop has ended.
        pressed.push_back(name);
        if (std::string(name) == "Settings") {
          hideOnSettings->SetActive(false);
          showOnSettings->SetActive(true);
        }
      });
  }
};

FrameInput Keys(std::vector<KeyPress> keys) {
  FrameInput input;
  input.keys = std::move(keys);
  return input;
}

// The second field marks a gamepad button; without it the name is a keyboard key.
const KeyPress kUp{"Up"}, kDown{"Down"}, kLeft{"Left"}, kRight{"Right"}, kReturn{"Return"},
    kSpace{"Space"}, kPadA{"a", true}, kPadRight{"dpright", true}, kEscape{"Escape"};

// A game-over board: two wide buttons above a row of three round ones, the
// middle of which (settings) gives way to two switches; a button in the
// corner that stays out of the focus; and a second screen.
class ButtonFocusTest : public testing::Test {
 protected:
  ButtonFocusTest() {
    panel = scene.CreateObject("Game")->AddComponent<Panel>();
    board = scene.CreateObject("Board");
    Button("Play", board, {-150, -40}, {260, 84});
    Button("Home", board, {150, -40}, {260, 84});
    Button("Pet", board, {-225, -150}, {92, 92});
    GameObject* settings = Button("Settings", board, {-75, -150}, {92, 92});
    GameObject* switches = scene.CreateObject("Switches", board);
    // Settings sits at x -75, so Sound is 40 away and Music 45. That makes Sound the nearest when
    // the switches take its place.
    Button("Sound", switches, {-115, -150}, {82, 82});
    Button("Music", switches, {-30, -150}, {82, 82});
    switches->SetActive(false);
    panel->hideOnSettings = settings;
    panel->showOnSettings = switches;
    // It has no parent, so it stays active when the board is hidden, and only its focusable flag
    // keeps the focus away.
    Button("Corner", nullptr, {580, 310}, {76, 76})->GetComponent<UiButton>()->focusable = false;
    scene.Activate();
    scene.Step(FrameInput{});
  }

  GameObject* Button(const char* name, GameObject* parent, Vec2 at, Vec2 size) {
    GameObject* o = scene.CreateObject(name, parent);
    o->transform().SetPosition({at.x, at.y, 0});
    o->AddComponent<UiRect>()->size = size;
    // The click finds its handler by name, so a button's name must be among those Panel registers.
    o->AddComponent<UiButton>()->onClick.Add(panel, name);
    return o;
  }

  std::string Focused() const {
    const UiButton* b = scene.FocusedButton();
    return b ? b->gameObject().name() : "";
  }

  Scene scene;
  Panel* panel = nullptr;
  GameObject* board = nullptr;
};

TEST_F(ButtonFocusTest, TheFirstKeyShowsTheFocusOnTheFirstButtonAndConfirmPressesIt) {
  EXPECT_EQ(Focused(), "") << "no focus shows before a key";
  scene.Step(Keys({kDown}));
  EXPECT_EQ(Focused(), "Play") << "the first key only brings the focus into sight";
  EXPECT_TRUE(panel->pressed.empty());
}

TEST_F(ButtonFocusTest, ConfirmWithNoFocusYetPressesTheFirstButtonAtOnce) {
  scene.Step(Keys({kReturn}));
  EXPECT_EQ(panel->pressed, std::vector<std::string>{"Play"});
  // Return counts as a flap when there is no button to focus, so here the press must have used it
  // up.
  EXPECT_FALSE(panel->tapsSeen.back()) << "a key that pressed a button is not a flap too";
}

struct Walk {
  const char* name;
  std::vector<KeyPress> keys;
  const char* endsOn;
};

// GoogleTest finds this by the argument's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }

class FocusWalk : public ButtonFocusTest, public testing::WithParamInterface<Walk> {};

TEST_P(FocusWalk, EndsOnTheButtonInThatDirection) {
  scene.Step(Keys({kDown}));  // shows it on Play
  // One key a step, so each move starts from where the last one ended.
  for (const KeyPress& key : GetParam().keys) scene.Step(Keys({key}));
  EXPECT_EQ(Focused(), GetParam().endsOn);
}

// From Play, Settings is 75 across and 110 down, more than 45 degrees off to the right, so Home
// wins. Downwards, Pet and Settings are equally far and the one created first is expected. From
// Home the corner button is 430 across and 350 up, within 45 degrees, so Right would reach it if
// it could take the focus.
INSTANTIATE_TEST_SUITE_P(
    Keys, FocusWalk,
    testing::Values(
        // Home is ahead; Settings is nearer but off to the side.
        Walk{"RightGoesStraightAcross", {kRight}, "Home"}, Walk{"DownGoesBelow", {kDown}, "Pet"},
        // Nothing lies within 45 degrees to the left: the nearest to that side.
        Walk{"LeftWithNothingAheadGoesAside", {kLeft}, "Pet"},
        Walk{"UpAtTheTopStays", {kUp}, "Play"},
        Walk{"DownThenRightAlongTheRow", {kDown, kRight}, "Settings"},
        Walk{"DownThenUpComesBack", {kDown, kUp}, "Play"},
        Walk{"TheGamepadsPadMovesItToo", {kPadRight}, "Home"},
        Walk{"TheCornerButtonIsNeverFocused", {kRight, kUp, kRight}, "Home"}),
    [](const testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

TEST_F(ButtonFocusTest, AButtonThatGivesWayHandsTheFocusToTheNearestInItsPlace) {
  // The first Down shows the focus on Play, the second moves it to Pet, Right goes on to Settings,
  // and Return presses it. Settings hides itself during its own click.
  for (const KeyPress& key : {kDown, kDown, kRight, kReturn}) scene.Step(Keys({key}));
  ASSERT_EQ(panel->pressed, std::vector<std::string>{"Settings"});
  scene.Step(Keys({kRight}));
  EXPECT_EQ(Focused(), "Sound")
      << "the focus stays on the same screen, beside where it was, and shows first";
  scene.Step(Keys({kPadA}));
  EXPECT_EQ(panel->pressed.back(), "Sound");
}

TEST_F(ButtonFocusTest, AScreenThatWentTakesTheFocusWithIt) {
  for (const KeyPress& key : {kDown, kRight}) scene.Step(Keys({key}));
  ASSERT_EQ(Focused(), "Home");
  board->SetActive(false);
  // An empty step lets the scene notice that the focused button is gone before the board returns.
  // Return then presses Play, not the Home focused earlier.
  scene.Step(FrameInput{});
  EXPECT_EQ(Focused(), "");
  board->SetActive(true);
  scene.Step(Keys({kReturn}));
  EXPECT_EQ(panel->pressed, std::vector<std::string>{"Play"})
      << "a screen shown again starts on its first button";
}

TEST_F(ButtonFocusTest, APointerTapHidesTheFocusAndTheNextKeyShowsItWhereItWas) {
  for (const KeyPress& key : {kDown, kRight}) scene.Step(Keys({key}));
  FrameInput tap;
  tap.taps = 1;
  tap.tapPoints = {{640, 700}};  // on no button
  scene.Step(tap);
  EXPECT_EQ(Focused(), "");
  scene.Step(Keys({kLeft}));
  // Left would have moved from Home to Play; staying on Home shows that this key only brought the
  // focus back.
  EXPECT_EQ(Focused(), "Home");
}

TEST_F(ButtonFocusTest, WithNoButtonToFocusTheFlapKeysFlapAndThePauseKeyIsLeftToTheGame) {
  // Only the corner button is left active, and it takes no focus, so keys that would move or
  // confirm reach the game.
  board->SetActive(false);
  struct Case {
    KeyPress key;
    bool flaps;
  };
  for (const Case& c : {Case{kSpace, true}, Case{kUp, true}, Case{{"W"}, true}, Case{kPadA, true},
                        Case{kReturn, true}, Case{kDown, false}, Case{{"dpup", true}, false},
                        Case{kEscape, false}}) {
    scene.Step(Keys({c.key}));
    EXPECT_EQ(panel->tapsSeen.back(), c.flaps) << c.key.name;
    EXPECT_EQ(scene.ControlPressed(Control::Pause), c.key.name == "Escape") << c.key.name;
  }
  EXPECT_EQ(Focused(), "");
}

TEST_F(ButtonFocusTest, AModalKeepsTheFocusOffTheScreenUnderIt) {
  GameObject* card = scene.CreateObject("Card");
  scene.Activate();
  // The card holds no button, while those of the board are still active beneath it. Return must
  // therefore press nothing, rather than fall through to Play.
  scene.SetModal(card);
  scene.Step(Keys({kReturn}));
  EXPECT_TRUE(panel->pressed.empty());
  EXPECT_EQ(Focused(), "");
}

}  // namespace
}  // namespace eng
