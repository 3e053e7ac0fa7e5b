/*
 * Counts live holders under a mutex, so the first starts both libraries and the last stops them.
 */
#include "canvas/ImageAndFontLibraries.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <mutex>
#include <string>

#include "canvas/ReportOnce.h"

namespace eng {
namespace {

std::mutex holdersGuard;
int holders = 0;

}  // namespace

ImageAndFontLibraries::ImageAndFontLibraries() {
  const std::lock_guard lock(holdersGuard);
  if (holders++ > 0) return;
  // IMG_Init returns the formats it has ready, hence the test of the PNG bit. A failure is only
  // reported; the holder still counts.
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    ReportOnce(std::string("orvane: cannot start PNG loading: ") + IMG_GetError());
  }
  if (TTF_Init() != 0) ReportOnce(std::string("orvane: cannot start font rendering: ") + TTF_GetError());
}

ImageAndFontLibraries::~ImageAndFontLibraries() {
  const std::lock_guard lock(holdersGuard);
  if (--holders > 0) return;
  TTF_Quit();
  IMG_Quit();
}

}  // namespace eng
