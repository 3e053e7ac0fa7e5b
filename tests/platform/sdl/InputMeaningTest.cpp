// What the window makes of SDL's key, button and gamepad events.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "sdl/InputMeaning.h"

namespace eng {
namespace {

// Takes the key's place (code) and its label (sym) separately, so that a case can make them
// disagree, as on an AZERTY keyboard. A repeat other than 0 marks the events SDL sends while a key
// is held.
SDL_Event KeyDown(SDL_Scancode code, SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  // Zeroes the event first, so that fields not set below hold 0 and not leftover memory.
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = code;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

SDL_Event PadDown(SDL_GameControllerButton button) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERBUTTONDOWN;
  e.cbutton.button = static_cast<Uint8>(button);
  return e;
}

struct EventCase {
  const char* name;
  SDL_Event event;
  InputMeaning meaning;
  // Compared only when the meaning is Key; the other cases leave it empty.
  KeyPress key;  // of a Key
};

// GoogleTest finds this by argument lookup and shows the case's name in failures; otherwise it
// would dump the struct's bytes.
void PrintTo(const EventCase& c, std::ostream* out) { *out << c.name; }

class InputMeaningTest : public testing::TestWithParam<EventCase> {};

TEST_P(InputMeaningTest, MeansWhatThePlayerPressed) {
  const EventCase& c = GetParam();
  // Must stop the test on a mismatch: KeyPressOf below is meant to be asked only about events that
  // mean a key.
  ASSERT_EQ(MeaningOf(c.event), c.meaning);
  if (c.meaning != InputMeaning::Key) return;
  const KeyPress key = KeyPressOf(c.event);
  EXPECT_EQ(key.name, c.key.name);
  EXPECT_EQ(key.pad, c.key.pad);
}

// Several cases differ in one input only: Return with and without Alt, Q with and without Ctrl.
// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Events, InputMeaningTest,
    testing::Values(
        EventCase{
            "Escape", KeyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), InputMeaning::Key, {"Escape"}},
        EventCase{"P", KeyDown(SDL_SCANCODE_P, SDLK_p), InputMeaning::Key, {"P"}},
        EventCase{
            "Return", KeyDown(SDL_SCANCODE_RETURN, SDLK_RETURN), InputMeaning::Key, {"Return"}},
        // By its place: the key where W is on QWERTY, whatever its label says.
        EventCase{"WOnAnAzertyKeyboard", KeyDown(SDL_SCANCODE_W, SDLK_z), InputMeaning::Key, {"W"}},
        EventCase{"F11", KeyDown(SDL_SCANCODE_F11, SDLK_F11), InputMeaning::Key, {"F11"}},
        EventCase{"AltEnter",
                  KeyDown(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT),
                  InputMeaning::ToggleFullscreen,
                  {}},
        EventCase{"CtrlQ", KeyDown(SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL), InputMeaning::Quit, {}},
        EventCase{"QAlone", KeyDown(SDL_SCANCODE_Q, SDLK_q), InputMeaning::Nothing, {}},
        EventCase{"HeldSpaceRepeating",
                  KeyDown(SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, 1),
                  InputMeaning::Nothing,
                  {}},
        EventCase{"PadA", PadDown(SDL_CONTROLLER_BUTTON_A), InputMeaning::Key, {"a", true}},
        EventCase{
            "PadStart", PadDown(SDL_CONTROLLER_BUTTON_START), InputMeaning::Key, {"start", true}},
        EventCase{
            "PadUp", PadDown(SDL_CONTROLLER_BUTTON_DPAD_UP), InputMeaning::Key, {"dpup", true}},
        EventCase{"PadX", PadDown(SDL_CONTROLLER_BUTTON_X), InputMeaning::Nothing, {}}),
    [](const testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
