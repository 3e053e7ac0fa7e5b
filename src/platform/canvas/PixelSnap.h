#pragma once

#include <SDL.h>

namespace eng {

// Where an unturned quad of `width` x `height` output pixels centred on
// `center` lands, on whole pixels.
SDL_Rect PixelRect(SDL_FPoint center, float width, float height);

// The same, but a raster within a pixel or two of that size is drawn at its
// own size about the same centre: SDL copies it straight instead of scaling
// it through a temporary surface.
SDL_Rect SnappedRect(SDL_FPoint center, float width, float height, int rasterWidth, int rasterHeight);

// The whole pixels SDL's software renderer copies a texture to when asked
// for `target` (viewport pixels): each of its numbers cut towards zero, so an
// integer copy there lands on the very same pixels.
SDL_Rect SoftwareCopyRect(const SDL_FRect& target);

}  // namespace eng
