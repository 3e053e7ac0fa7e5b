#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "canvas/SdlHandles.h"

namespace eng {

// A picture as a texture: its size in pixels, and whether every pixel is
// fully opaque (then it can be drawn without blending).
struct PictureTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  bool opaque = false;
};

// Picture files as textures of one renderer. A PNG is loaded once and scaled
// when drawn; an SVG is rasterised at the output size it is drawn at, so its
// edges stay sharp in any window and on high-DPI screens. Textures are made in
// the renderer's own pixel layout, so drawing them converts nothing (opaque
// ones in the window's own), and all rasters together stay within a few
// windows' worth of pixels: the least recently drawn go first, never one the
// frame being drawn uses.
class PictureCache {
 public:
  explicit PictureCache(SDL_Renderer* renderer);

  // Marks the start of a frame's drawing into an area of `areaPixels` output
  // pixels, which sets how many bytes of rasters are kept.
  void BeginFrame(long areaPixels);
  // The texture to draw `path` with when it covers `pixelWidth` x `pixelHeight`
  // output pixels; a null texture when the file cannot be loaded (reported once).
  PictureTexture Get(const std::string& path, int pixelWidth, int pixelHeight);

  struct Use {
    const std::string* path;
    int pixelWidth, pixelHeight;
  };
  // Rasterises side by side, on worker threads, the SVGs that the coming Get
  // calls for these uses would otherwise rasterise one after another (the
  // first frame's, mostly); Get then only turns them into textures.
  void Prepare(const std::vector<Use>& uses);

  // The bytes of all rasters held.
  std::size_t bytesHeld() const { return rasterBytes_; }
  // The bytes of the rasters made since BeginFrame.
  std::size_t bytesMadeThisFrame() const { return bytesMadeThisFrame_; }

 private:
  struct Raster {
    int width = 0, height = 0;  // the size asked for, which the texture stretches to fill
    TexturePtr texture;
    // The texture's own size: an SVG keeps its shape, so it can be a pixel or
    // more short of the size asked for on one side.
    int textureWidth = 0, textureHeight = 0;
    bool opaque = false;
    std::uint64_t lastUse = 0;  // the frame it was last drawn in
  };
  struct Picture {
    bool failed = false;
    Raster bitmap;           // PNG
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
  PictureTexture SvgRaster(Picture& picture, const std::string& path, int width, int height);
  // Makes a texture of `surface` in the renderer's layout, with its opacity.
  Raster ToRaster(SurfacePtr surface) const;
  // Drops the least recently drawn rasters until `incoming` more bytes fit
  // within the budget.
  void KeepWithinBudget(std::size_t incoming);
  void Fail(Picture& picture, const std::string& path, const std::string& reason);

  SDL_Renderer* renderer_;
  Uint32 textureFormat_;
  Uint32 opaqueFormat_;
  int maxTextureSize_;
  std::size_t rasterBytes_ = 0;
  std::size_t budgetBytes_ = 0;
  std::size_t bytesMadeThisFrame_ = 0;
  std::uint64_t frame_ = 0;
  std::unordered_map<std::string, Picture> pictures_;
  std::vector<Prepared> prepared_;
};

}  // namespace eng
