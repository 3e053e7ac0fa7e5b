/*
 * Tests the gear on the start screen and the three switches behind it. The fixture nests the gear
 * and the switches under a hidden start screen, and ShowScreen makes it visible and steps a frame.
 * Presses call the component's handlers by name, and the tests compare the switch pictures with
 * the live record and with what the store holds. The switches have to be opened through the gear
 * before their pictures are read.
 */
#include <gtest/gtest.h>

#include <string>

#include "screens/StartScreenSettings.h"
#include "testkit/GameScene.h"

namespace Orvane {
namespace {

using testkit::GameScene;
using testkit::Shown;
using testkit::SoundId;

// The start screen's gear and its three switches, inside the start screen
// that the run manager shows.
class StartScreenSettingsTest : public ::testing::Test {
 protected:
  StartScreenSettingsTest() {
    screen = world.Object("StartScreen");
    settings = world.Object("StartSettings", screen)->AddComponent<StartScreenSettings>();
    settings->buttonSettings = world.Button("Gear", &settings->gameObject());
    // Must be set before the calls to Switch below, which hang their objects under it.
    settings->soundButtonsArea = world.Object("Switches", &settings->gameObject());
    soundFX = Switch("SoundFX");
    music = Switch("Music");
    reduceFlashing = Switch("ReduceFlashing");
    settings->buttonSoundFX = soundFX->gameObject().GetComponent<eng::UiButton>();
    settings->buttonMusic = music->gameObject().GetComponent<eng::UiButton>();
    settings->buttonReduceFlashing = reduceFlashing->gameObject().GetComponent<eng::UiButton>();
    screen->SetActive(false);
    world.Activate();
  }

  // The picture and the button sit on one object, so the fixture keeps the frames and finds the
  // button through them. The two frames are the two positions of a switch.
  ImageArrayScript* Switch(const std::string& name) {
    ImageArrayScript* frames = world.Frames(name, 2, settings->soundButtonsArea.Get());
    frames->gameObject().AddComponent<eng::UiButton>();
    return frames;
  }

  void ShowScreen() {
    screen->SetActive(true);
    world.Step();
  }
  // Calls the handler by its name, as a string; a call that is not accepted fails the test and
  // prints the name.
  void Press(const char* handler) { ASSERT_TRUE(settings->CallMethod(handler)) << handler; }
  // Reads the area's own flag, so the answer does not depend on the start screen around it being
  // visible. GearShown does the same.
  bool SwitchesOpen() const { return settings->soundButtonsArea->activeSelf(); }
  bool GearShown() const { return settings->buttonSettings->gameObject().activeSelf(); }

  GameScene world{testkit::ScreenWorld()};
  eng::GameObject* screen = nullptr;
  StartScreenSettings* settings = nullptr;
  ImageArrayScript* soundFX = nullptr;
  ImageArrayScript* music = nullptr;
  ImageArrayScript* reduceFlashing = nullptr;
};

// Each showing of the start screen starts with the gear; the switches show
// the record as it is when they open, whoever changed it last.
TEST_F(StartScreenSettingsTest, TheGearOpensTheSwitchesAsTheRecordIsNow) {
  ShowScreen();
  EXPECT_TRUE(GearShown());
  EXPECT_FALSE(SwitchesOpen());

  // Changed after the screen was shown but before the gear is pressed, so the pictures are right
  // only if the record is read when the switches open.
  world.gm->saveData.musicOn = 0;
  world.gm->saveData.reduceFlashing = 1;
  Press("ButtonPressed_Settings");
  EXPECT_FALSE(GearShown());
  EXPECT_TRUE(SwitchesOpen());
  // Frame 0 is the default position, not "on": sound effects left alone show 0, music turned off
  // shows 1, and reduced flashing turned on shows 1 too.
  EXPECT_EQ(soundFX->shownIndex(), 0);
  EXPECT_EQ(music->shownIndex(), 1);
  EXPECT_EQ(reduceFlashing->shownIndex(), 1);
  EXPECT_EQ(world.sounds.Count(SoundId::SOUND_FX_BUTTON_PRESS), 1);

  // Hidden with the switches still open; the next showing must go back to the gear.
  screen->SetActive(false);
  ShowScreen();
  EXPECT_TRUE(GearShown());
  EXPECT_FALSE(SwitchesOpen());
}

// Before the first run, the same saved fields as the game-over panel's.
TEST_F(StartScreenSettingsTest, EachSwitchFlipsItsSavedFieldAndSavesIt) {
  // The pointer to member lets one loop check the same field in the live record and in the stored
  // copy.
  struct Case {
    const char* handler;
    int32_t SaveData::*flag;
    ImageArrayScript* frames;
    int frameAfter;  // after switching from the default
  };
  const Case cases[] = {
      {"ButtonPressed_SoundFX", &SaveData::soundFXOn, soundFX, 1},
      {"ButtonPressed_Music", &SaveData::musicOn, music, 1},
      {"ButtonPressed_ReduceFlashing", &SaveData::reduceFlashing, reduceFlashing, 1},
  };
  ShowScreen();
  Press("ButtonPressed_Settings");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handler);
    // The press is compared with the value found here, so the loop works for fields that start at
    // 1 and at 0 alike.
    const int32_t before = world.gm->saveData.*c.flag;
    Press(c.handler);
    EXPECT_NE(world.gm->saveData.*c.flag, before);
    EXPECT_EQ(world.Stored().*c.flag, world.gm->saveData.*c.flag);
    EXPECT_EQ(c.frames->shownIndex(), c.frameAfter);
    // A second press must bring back the first value, in the store too, which also leaves the
    // record as the next case expects it.
    Press(c.handler);
    EXPECT_EQ(world.Stored().*c.flag, before);
  }
}

}  // namespace
}  // namespace Orvane
