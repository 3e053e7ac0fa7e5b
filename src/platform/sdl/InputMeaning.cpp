#include "sdl/InputMeaning.h"

namespace eng {
namespace {

InputMeaning KeyMeaning(const SDL_KeyboardEvent& key) {
  if (key.repeat) return InputMeaning::Nothing;
  const bool altEnter = key.keysym.sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT);
  if (key.keysym.sym == SDLK_F11 || altEnter) return InputMeaning::ToggleFullscreen;
  switch (key.keysym.scancode) {
    case SDL_SCANCODE_SPACE:
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W: return InputMeaning::Tap;
    default: return InputMeaning::Nothing;
  }
}

}  // namespace

InputMeaning MeaningOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN: return KeyMeaning(event.key);
    case SDL_MOUSEBUTTONDOWN:
      return event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID
                 ? InputMeaning::Tap
                 : InputMeaning::Nothing;
    case SDL_FINGERDOWN:
      return SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT ? InputMeaning::Tap
                                                                                      : InputMeaning::Nothing;
    case SDL_CONTROLLERBUTTONDOWN:
      return event.cbutton.button == SDL_CONTROLLER_BUTTON_A ? InputMeaning::Tap : InputMeaning::Nothing;
    default: return InputMeaning::Nothing;
  }
}

}  // namespace eng
