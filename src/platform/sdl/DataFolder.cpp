/*
 * Returns SDL's per-user writable folder for the game, or an empty string on failure.
 */
#include <SDL.h>

#include <string>

#include "engine/Backend.h"

namespace eng {

std::string DefaultDataFolder() {
  char* path = SDL_GetPrefPath("Orvane", "orvane");
  if (!path) return "";
  std::string folder(path);
  SDL_free(path);
  return folder;
}

}  // namespace eng
