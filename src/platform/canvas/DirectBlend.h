#pragma once

#include <cstdint>

#include "canvas/SdlHandles.h"

namespace eng {

// SDL's software renderer blends translucent textures one pixel at a time,
// which is most of what a frame of ours costs there. Where that renderer draws
// into a surface we can reach (the window's, or a canvas in memory), pictures
// and texts copied at their own size are blended straight into it with
// BlendRow instead, and large translucent fills washed in with WashRow: the
// same pixels, several at a time. Everything else is left to SDL.
class DirectBlend {
 public:
  // `canvas`: the surface a software renderer was made for; null for a
  // renderer of a window.
  DirectBlend(SDL_Renderer* renderer, SDL_Surface* canvas);

  // Blends `texture`, untinted and at its own size, at `target` (viewport
  // pixels) into the viewport `area`, clipped to it. False when it cannot
  // (another renderer, or a texture it cannot read), and SDL should draw it.
  bool Copy(SDL_Texture* texture, const SDL_Rect& target, const SDL_Rect& area);
  // Blends `rgb` at `alpha` over `target` (viewport pixels) within `area`,
  // as SDL blends an opaque texture of that colour by that alpha.
  bool Wash(std::uint32_t rgb, Uint8 alpha, const SDL_Rect& target, const SDL_Rect& area);

 private:
  SDL_Surface* Target() const;
  // Flushes what SDL has queued and finds where `target` lands on the
  // surface; null when it cannot be drawn there.
  SDL_Surface* Visible(const SDL_Rect& target, const SDL_Rect& area, SDL_Rect& visible);

  SDL_Renderer* renderer_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* canvas_ = nullptr;
  bool software_ = false;
};

// A texture of `surface` for `renderer`. On the software renderer an ARGB8888
// one is made streaming, so DirectBlend can read its pixels (locking costs
// nothing there); elsewhere it is an ordinary static texture.
TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace eng
