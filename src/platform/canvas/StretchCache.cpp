/*
 * Keeps stretched copies of textures that are drawn at the same size in consecutive frames.
 * BeginFrame must come before a frame's Get calls, since it advances the counter that tells a
 * repeat in the next frame from one in the same frame. The first Get only records the request; a
 * later one makes the copy if the budget allows.
 */
#include "canvas/StretchCache.h"

#include <algorithm>

#include "canvas/DirectBlend.h"

namespace eng {
namespace {

std::size_t BytesOf(int width, int height) { return static_cast<std::size_t>(width) * height * 4; }

}  // namespace

StretchCache::StretchCache(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  // If the query fails this stays false, and Get then returns null for every request.
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void StretchCache::BeginFrame(long areaPixels) {
  ++frame_;
  budgetBytes_ = BytesOf(static_cast<int>(std::max(0l, areaPixels)), 1);
  std::erase_if(entries_, [this](const Entry& e) {
    // An entry last used in frame 5 survives the start of frame 6 and goes at the start of frame
    // 7.
    if (e.lastUse + 1 >= frame_) return false;
    if (e.texture) bytes_ -= BytesOf(e.width, e.height);
    return true;
  });
}

SDL_Texture* StretchCache::Get(const std::string& name, SDL_Texture* source, int width, int height) {
  if (!software_ || width <= 0 || height <= 0) return nullptr;
  int sourceWidth = 0, sourceHeight = 0;
  if (SDL_QueryTexture(source, nullptr, nullptr, &sourceWidth, &sourceHeight) != 0) return nullptr;
  // The source is matched by name and size, not by handle, so another texture with the same name
  // and size gets the copy already made.
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.width == width && e.height == height && e.sourceWidth == sourceWidth &&
           e.sourceHeight == sourceHeight && e.name == name;
  });
  if (found == entries_.end()) {
    entries_.push_back({name, sourceWidth, sourceHeight, width, height, nullptr, frame_});
    return nullptr;
  }
  const bool secondFrame = found->lastUse + 1 == frame_;
  found->lastUse = frame_;
  // A copy refused for lack of budget, or one that failed, is tried again in the next frame if it
  // is still asked for.
  if (!found->texture && secondFrame && bytes_ + BytesOf(width, height) <= budgetBytes_) {
    found->texture = Stretch(source, width, height);
    if (found->texture) bytes_ += BytesOf(width, height);
  }
  return found->texture.get();
}

// As SDL's software renderer stretches a blended texture for a copy: a
// filtered stretch of the whole texture into a surface of the texture's
// layout, then blended with the texture's modulation.
TexturePtr StretchCache::Stretch(SDL_Texture* source, int width, int height) const {
  Uint32 format = 0;
  int access = 0, sourceWidth = 0, sourceHeight = 0;
  SDL_QueryTexture(source, &format, &access, &sourceWidth, &sourceHeight);
  if (format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING) return nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(source, nullptr, &pixels, &pitch) != 0) return nullptr;
  // This surface borrows the locked pixels instead of copying them, so the texture is unlocked
  // only after the stretch, whether that succeeded or not.
  SurfacePtr from(SDL_CreateRGBSurfaceWithFormatFrom(pixels, sourceWidth, sourceHeight, 32, pitch, format));
  SurfacePtr to(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
  const bool stretched = from && to && SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) == 0;
  SDL_UnlockTexture(source);
  if (!stretched) return nullptr;
  TexturePtr texture = MakeTexture(renderer_, to.get());
  if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace eng
