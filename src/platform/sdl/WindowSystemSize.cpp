#include "sdl/WindowSystemSize.h"

// Kept apart from the backend: on X11 this brings in Xlib and its macros.
#include <SDL_syswm.h>

namespace eng {

std::optional<SDL_Point> WindowSystemSize(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0) {
      return SDL_Point{attributes.width, attributes.height};
    }
  }
#else
  (void)window;
#endif
  return std::nullopt;
}

}  // namespace eng
