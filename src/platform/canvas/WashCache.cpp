#include "canvas/WashCache.h"

#include <algorithm>

namespace eng {
namespace {

// Smaller fills cost little either way; a scene rarely dims with more than
// one colour at once, and each wash can be a window's worth of pixels.
constexpr long kMinWashPixels = 128 * 128;
constexpr std::size_t kMaxWashes = 2;

}  // namespace

WashCache::WashCache(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // In the window's own layout (no alpha): SDL blends that by one alpha on
  // its fast path, while an alpha layout goes pixel by pixel again.
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  format_ = window ? SDL_GetWindowPixelFormat(window) : static_cast<Uint32>(SDL_PIXELFORMAT_RGB888);
  if (SDL_ISPIXELFORMAT_ALPHA(format_) || SDL_BYTESPERPIXEL(format_) != 4) format_ = SDL_PIXELFORMAT_RGB888;
}

bool WashCache::Washes(int width, int height) const {
  return software_ && static_cast<long>(width) * height >= kMinWashPixels;
}

SDL_Texture* WashCache::Get(std::uint32_t rgb, int width, int height) {
  if (!Washes(width, height)) return nullptr;
  for (auto it = washes_.begin(); it != washes_.end(); ++it) {
    if (it->rgb != rgb || it->width != width || it->height != height) continue;
    std::rotate(it, it + 1, washes_.end());
    return washes_.back().texture.get();
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format_));
  if (!surface) return nullptr;
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, rgb >> 16, rgb >> 8, rgb));
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  if (washes_.size() >= kMaxWashes) washes_.erase(washes_.begin());
  washes_.push_back({rgb, width, height, std::move(texture)});
  return washes_.back().texture.get();
}

}  // namespace eng
