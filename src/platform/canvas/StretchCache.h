#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas/SdlHandles.h"

namespace eng {

// Pictures and texts that rest at a size a little off their raster's (a
// title whose glyphs come in whole pixel sizes, a bubble that grew in and
// stopped between two raster sizes) are stretched by SDL's software renderer
// on every frame: a temporary surface, a filtered stretch, then the blend.
// Once one has been drawn at the same size two frames running, its stretched
// copy is kept, made exactly as SDL makes it, so each further frame only
// blends it. Those not drawn in the last frame go, and all of them stay
// within a window's worth of pixels. Software renderer only: elsewhere
// stretching costs nothing.
class StretchCache {
 public:
  explicit StretchCache(SDL_Renderer* renderer);

  // Marks the start of a frame's drawing into an area of `areaPixels` output pixels.
  void BeginFrame(long areaPixels);
  // `source`, which shows what `name` names, stretched to `width` x
  // `height`; null until it has been asked for at that size in the frame
  // before, or when it cannot be made.
  SDL_Texture* Get(const std::string& name, SDL_Texture* source, int width, int height);

  // The bytes of all stretched copies held.
  std::size_t bytesHeld() const { return bytes_; }

 private:
  struct Entry {
    std::string name;
    int sourceWidth, sourceHeight, width, height;
    TexturePtr texture;  // null while waiting for its second frame
    std::uint64_t lastUse;
  };

  TexturePtr Stretch(SDL_Texture* source, int width, int height) const;

  SDL_Renderer* renderer_;
  bool software_;
  std::vector<Entry> entries_;
  std::size_t bytes_ = 0;
  std::size_t budgetBytes_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace eng
