#pragma once

#include <SDL.h>

#include <optional>

namespace eng {

// The size the window system really gave the window, in SDL's window units, or
// nothing where SDL's own idea is all there is to go by. SDL's idea can be
// wrong: on X11 it takes a fullscreen request as carried out even when no
// window manager is running to carry it out.
std::optional<SDL_Point> WindowSystemSize(SDL_Window* window);

}  // namespace eng
