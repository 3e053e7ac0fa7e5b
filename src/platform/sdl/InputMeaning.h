#pragma once

#include <SDL.h>

#include "engine/Controls.h"

namespace eng {

enum class InputMeaning { Nothing, Tap, Key, ToggleFullscreen, Quit };

// What a key, mouse button, touch or gamepad event means to the game. Held
// keys repeating, touches turned into mouse clicks by SDL and fingers on a
// touchpad are nothing, so one press is always one flap or one step of the
// focus. Keys and gamepad buttons the game answers to are a Key, whose
// meaning the game decides (KeyPressOf names it).
InputMeaning MeaningOf(const SDL_Event& event);
KeyPress KeyPressOf(const SDL_Event& event);

}  // namespace eng
