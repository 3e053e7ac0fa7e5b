#pragma once

#include <memory>
#include <string>

#include "canvas/FrameDrawer.h"
#include "canvas/SdlHandles.h"
#include "engine/DrawList.h"

namespace eng {

// Draws frames into memory at canvas size with SDL's software renderer, so a
// screenshot looks the same with or without a display.
class OffscreenCanvas {
 public:
  bool SavePng(const DrawList& frame, const std::string& pngPath, std::string& error);
  // Frees the canvas and the rasters drawn into it, until the next shot: a
  // window that draws its frames itself need not keep a second set.
  void Release();

 private:
  bool Prepare(Vec2 canvasSize, std::string& error);

  SurfacePtr surface_;
  RendererPtr renderer_;
  std::unique_ptr<FrameDrawer> drawer_;
};

}  // namespace eng
