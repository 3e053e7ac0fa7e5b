#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/SdlHandles.h"

namespace orvane {

// Picture files as textures of one renderer. A PNG is loaded once and scaled
// when drawn; an SVG is rasterised at the output size it is drawn at, so its
// edges stay sharp in any window and on high-DPI screens.
class PictureCache {
 public:
  explicit PictureCache(SDL_Renderer* renderer);

  // The texture to draw `path` with when it covers `pixelWidth` x `pixelHeight`
  // output pixels, or null when the file cannot be loaded (reported once).
  SDL_Texture* Get(const std::string& path, int pixelWidth, int pixelHeight);

 private:
  struct Raster {
    int width = 0, height = 0;  // the size asked for, which the texture stretches to fill
    TexturePtr texture;
    std::uint64_t lastUse = 0;
  };
  struct Picture {
    bool failed = false;
    TexturePtr bitmap;       // PNG
    std::string svgSource;   // SVG, kept so resizing never rereads the file
    std::vector<Raster> rasters;
  };

  Picture& Load(const std::string& path);
  SDL_Texture* SvgRaster(Picture& picture, const std::string& path, int width, int height);
  void Fail(Picture& picture, const std::string& path, const std::string& reason);

  SDL_Renderer* renderer_;
  int maxTextureSize_;
  std::unordered_map<std::string, Picture> pictures_;
  std::uint64_t useClock_ = 0;
};

}  // namespace orvane
