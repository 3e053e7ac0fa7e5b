/*
 * Blends pixels straight into the target surface when SDL's renderer is the software one. Copy
 * draws a texture and Wash a single colour; both get their surface and clipped rectangle from
 * Visible, which first flushes what SDL has queued. They return false when the direct way is not
 * possible, before touching a pixel, so the caller can draw through SDL instead. MakeTexture
 * creates textures of the kind that Copy accepts.
 */
#include "canvas/DirectBlend.h"

#include <cstdint>

#include "canvas/PixelBlend.h"

namespace eng {
namespace {

// A renderer that cannot be queried counts as not software, which turns the direct way off.
bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// ARGB8888 or XRGB8888: the channels where BlendRow expects them.
bool BlendsInto(const SDL_Surface* surface) {
  const SDL_PixelFormat* f = surface ? surface->format : nullptr;
  return f && f->BytesPerPixel == 4 && f->Rmask == 0xff0000 && f->Gmask == 0xff00 && f->Bmask == 0xff &&
         (f->Amask == 0 || f->Amask == 0xff000000u);
}

}  // namespace

// The window is looked up just when no canvas is given, and the kind of renderer is settled once,
// here.
DirectBlend::DirectBlend(SDL_Renderer* renderer, SDL_Surface* canvas)
    : renderer_(renderer), window_(canvas ? nullptr : SDL_RenderGetWindow(renderer)), canvas_(canvas),
      software_(IsSoftware(renderer)) {}

// Asked for on each call and never stored, as a window's surface can be replaced. Null means no
// surface or a pixel layout that the row functions do not take.
SDL_Surface* DirectBlend::Target() const {
  SDL_Surface* surface = canvas_ ? canvas_ : window_ ? SDL_GetWindowSurface(window_) : nullptr;
  return BlendsInto(surface) ? surface : nullptr;
}

bool DirectBlend::Copy(SDL_Texture* texture, const SDL_Rect& target, const SDL_Rect& area) {
  if (!software_) return false;
  Uint32 format = 0;
  int access = 0, width = 0, height = 0;
  // Pixels are copied one to one, so the texture must have exactly the target's size. SDL locks
  // streaming textures only.
  if (SDL_QueryTexture(texture, &format, &access, &width, &height) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
      access != SDL_TEXTUREACCESS_STREAMING || width != target.w || height != target.h)
    return false;
  SDL_Rect visible;
  SDL_Surface* surface = Visible(target, area, visible);
  if (!surface) return false;
  // Fully clipped counts as drawn; false would send the caller off to draw it another way.
  if (visible.w <= 0) return true;
  // Back from surface to texture coordinates: with area.x 100, target.x -10 and a width of 50, the
  // texture spans 90 to 140, visible starts at 100, and from.x is 10 with 40 pixels left.
  const SDL_Rect from{visible.x - area.x - target.x, visible.y - area.y - target.y, visible.w, visible.h};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, &from, &pixels, &pitch) != 0) return false;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
    // The texture is already locked at this point and must not stay so on the way out.
    SDL_UnlockTexture(texture);
    return false;
  }
  for (int row = 0; row < visible.h; ++row) {
    // The pitch counts bytes, so the row offset is added before the cast to 32-bit pixels.
    const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(pixels) + row * pitch);
    auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) +
                                                 (visible.y + row) * surface->pitch) + visible.x;
    BlendRow(src, dst, visible.w);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UnlockTexture(texture);
  return true;
}

bool DirectBlend::Wash(std::uint32_t rgb, Uint8 alpha, const SDL_Rect& target, const SDL_Rect& area) {
  if (!software_) return false;
  SDL_Rect visible;
  SDL_Surface* surface = Visible(target, area, visible);
  if (!surface) return false;
  if (visible.w <= 0) return true;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  for (int row = 0; row < visible.h; ++row) {
    auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) +
                                                 (visible.y + row) * surface->pitch) + visible.x;
    // The last argument says whether the surface has an alpha channel; BlendsInto admits both
    // kinds.
    WashRow(rgb, alpha, dst, visible.w, surface->format->Amask != 0);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return true;
}

// Clips the target, given relative to area, to the area and then to the surface. Null means that
// direct drawing is impossible, while a surface with an empty rectangle means that there is
// nothing to draw; callers must tell the two apart.
SDL_Surface* DirectBlend::Visible(const SDL_Rect& target, const SDL_Rect& area, SDL_Rect& visible) {
  // What SDL has queued goes first, so that the window's surface is the
  // renderer's own (it is made afresh after a resize) and lies beneath.
  SDL_RenderFlush(renderer_);
  SDL_Surface* surface = Target();
  if (!surface) return nullptr;
  const SDL_Rect placed{area.x + target.x, area.y + target.y, target.w, target.h};
  const SDL_Rect bounds{0, 0, surface->w, surface->h};
  if (!SDL_IntersectRect(&placed, &area, &visible) || !SDL_IntersectRect(&visible, &bounds, &visible)) visible = {};
  return surface;
}

// Surfaces in another format, and other renderers, take SDL's usual route, and Copy then declines
// unless the result happens to fit. A null result means that the texture could not be made or
// filled.
TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888 || !IsSoftware(renderer))
    return TexturePtr(SDL_CreateTextureFromSurface(renderer, surface));
  TexturePtr texture(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h));
  if (!texture) return nullptr;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return nullptr;
  const int updated = SDL_UpdateTexture(texture.get(), nullptr, surface->pixels, surface->pitch);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (updated != 0) return nullptr;
  // Keeps the alpha in effect when the texture is drawn through SDL after Copy has declined.
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace eng
