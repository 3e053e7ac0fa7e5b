#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "canvas/SdlHandles.h"

namespace eng {

// Picture files as textures of one renderer. A PNG is loaded once and scaled
// when drawn; an SVG is rasterised at the output size it is drawn at, so its
// edges stay sharp in any window and on high-DPI screens.
class PictureCache {
 public:
  explicit PictureCache(SDL_Renderer* renderer);

  // The texture to draw `path` with when it covers `pixelWidth` x `pixelHeight`
  // output pixels, or null when the file cannot be loaded (reported once).
  SDL_Texture* Get(const std::string& path, int pixelWidth, int pixelHeight);

  struct Use {
    const std::string* path;
    int pixelWidth, pixelHeight;
  };
  // Rasterises side by side, on worker threads, the SVGs that the coming Get
  // calls for these uses would otherwise rasterise one after another (the
  // first frame's, mostly); Get then only turns them into textures.
  void Prepare(const std::vector<Use>& uses);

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

  // A rasterised SVG waiting for its Get.
  struct Prepared {
    const Picture* picture;
    int width, height;
    SurfacePtr surface;
  };

  Picture& Load(const std::string& path);
  // The raster size for a draw size: within the renderer's texture limit.
  void FitTextureLimit(int& width, int& height) const;
  Raster* RasterServing(Picture& picture, int width, int height);
  SurfacePtr TakePrepared(const Picture& picture, int width, int height);
  SDL_Texture* SvgRaster(Picture& picture, const std::string& path, int width, int height);
  void Fail(Picture& picture, const std::string& path, const std::string& reason);

  SDL_Renderer* renderer_;
  int maxTextureSize_;
  std::unordered_map<std::string, Picture> pictures_;
  std::vector<Prepared> prepared_;
  std::uint64_t useClock_ = 0;
};

}  // namespace eng
