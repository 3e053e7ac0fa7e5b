#pragma once

#include <SDL.h>

namespace eng {

enum class InputMeaning { Nothing, Tap, ToggleFullscreen };

// What a key, mouse button, touch or gamepad event means to the game. Held
// keys repeating, touches turned into mouse clicks by SDL and fingers on a
// touchpad are nothing, so one press is always one flap.
InputMeaning MeaningOf(const SDL_Event& event);

}  // namespace eng
