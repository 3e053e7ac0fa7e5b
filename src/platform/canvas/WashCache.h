#pragma once

#include <cstdint>
#include <vector>

#include "canvas/SdlHandles.h"

namespace eng {

// Large translucent fills (a screen dimmed behind a scene) as opaque
// textures of their colour, drawn with the fill's alpha. SDL's software
// renderer blends a fill pixel by pixel at several times the cost of
// blending a texture by one alpha; with a graphics device a fill is cheap,
// so this is for the software renderer only.
class WashCache {
 public:
  explicit WashCache(SDL_Renderer* renderer);

  // Whether a `width` x `height` translucent fill is drawn as a wash rather
  // than as a plain fill, which is as cheap there.
  bool Washes(int width, int height) const;
  // The texture to draw a `width` x `height` fill of `rgb` with, or null
  // where it does not wash such a fill or no texture can be made.
  SDL_Texture* Get(std::uint32_t rgb, int width, int height);

 private:
  struct Wash {
    std::uint32_t rgb;
    int width, height;
    TexturePtr texture;
  };

  SDL_Renderer* renderer_;
  bool software_;
  Uint32 format_;
  std::vector<Wash> washes_;  // most recently used last
};

}  // namespace eng
