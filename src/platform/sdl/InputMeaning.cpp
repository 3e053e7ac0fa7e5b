/*
 * Sorts raw SDL events into what they mean to the game. MeaningOf judges pointer and touch events
 * itself and sends key presses to KeyMeaning; keys and gamepad buttons count only if IsKnownKey
 * accepts the name KeyPressOf gives them.
 */
#include "sdl/InputMeaning.h"

namespace eng {
namespace {

InputMeaning KeyMeaning(const SDL_Event& event) {
  const SDL_KeyboardEvent& key = event.key;
  // Tested first, so holding Alt+Return does not keep flipping fullscreen.
  if (key.repeat) return InputMeaning::Nothing;
  if (key.keysym.sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT))
    return InputMeaning::ToggleFullscreen;
  // The shortcuts go by the key's label, unlike the game keys, which go by position.
  if (key.keysym.sym == SDLK_q && (key.keysym.mod & KMOD_CTRL)) return InputMeaning::Quit;
  return IsKnownKey(KeyPressOf(event)) ? InputMeaning::Key : InputMeaning::Nothing;
}

}  // namespace

InputMeaning MeaningOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN: return KeyMeaning(event);
    case SDL_MOUSEBUTTONDOWN:
      // SDL marks clicks it makes from touches with this id; counting them would turn one touch
      // into two taps.
      return event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID
                 ? InputMeaning::Tap
                 : InputMeaning::Nothing;
    case SDL_FINGERDOWN:
      return SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT ? InputMeaning::Tap
                                                                                      : InputMeaning::Nothing;
    case SDL_CONTROLLERBUTTONDOWN:
      return IsKnownKey(KeyPressOf(event)) ? InputMeaning::Key : InputMeaning::Nothing;
    default: return InputMeaning::Nothing;
  }
}

KeyPress KeyPressOf(const SDL_Event& event) {
  KeyPress press;
  const char* name = nullptr;
  if (event.type == SDL_KEYDOWN) {
    // By the key's place, not its label: W flaps from the same spot on every layout.
    name = SDL_GetScancodeName(event.key.keysym.scancode);
  } else if (event.type == SDL_CONTROLLERBUTTONDOWN) {
    name = SDL_GameControllerGetStringForButton(
        static_cast<SDL_GameControllerButton>(event.cbutton.button));
    press.pad = true;
  }
  // Other event types and unknown buttons give no name, and press.name keeps its default.
  if (name) press.name = name;
  return press;
}

}  // namespace eng
