#pragma once

namespace eng {

// Keeps SDL_image and SDL_ttf started while any holder lives. Several drawers
// (a window's and its screenshot canvas, or a test's many backends) share the
// libraries, so only the last one to go shuts them down.
class ImageAndFontLibraries {
 public:
  ImageAndFontLibraries();
  ~ImageAndFontLibraries();
  ImageAndFontLibraries(const ImageAndFontLibraries&) = delete;
  ImageAndFontLibraries& operator=(const ImageAndFontLibraries&) = delete;
};

}  // namespace eng
