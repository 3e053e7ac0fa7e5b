/*
 * Draws a frame into a software-rendered surface of the canvas's size and saves it as a PNG.
 * Surface, renderer and drawer are kept between shots and rebuilt when the rounded size changes.
 */
#include "canvas/OffscreenCanvas.h"

#include <SDL_image.h>

#include <cmath>

namespace eng {

bool OffscreenCanvas::SavePng(const DrawList& frame, const std::string& pngPath, std::string& error) {
  if (!Prepare(frame.canvasSize, error)) return false;
  drawer_->Draw(frame, Letterbox{0, 0, surface_->w, surface_->h, 1});
  // SDL queues draw calls; unflushed, the last ones could be absent from the pixels saved.
  SDL_RenderFlush(renderer_.get());
  if (IMG_SavePNG(surface_.get(), pngPath.c_str()) != 0) {
    error = "cannot write " + pngPath + ": " + IMG_GetError();
    return false;
  }
  return true;
}

void OffscreenCanvas::Release() {
  // The drawer's textures belong to the renderer, which draws into the surface, so they go in this
  // order.
  drawer_.reset();
  renderer_.reset();
  surface_.reset();
}

bool OffscreenCanvas::Prepare(Vec2 canvasSize, std::string& error) {
  const int width = static_cast<int>(std::lround(canvasSize.x));
  const int height = static_cast<int>(std::lround(canvasSize.y));
  if (width <= 0 || height <= 0) {
    error = "cannot draw a screenshot of an empty canvas";
    return false;
  }
  if (surface_ && surface_->w == width && surface_->h == height) return true;

  drawer_.reset();
  renderer_.reset();
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) {
    error = std::string("cannot make an offscreen canvas: ") + SDL_GetError();
    // Without this, the size check above would accept the surface next time with no drawer behind
    // it.
    surface_.reset();
    return false;
  }
  drawer_ = std::make_unique<FrameDrawer>(renderer_.get(), surface_.get());
  return true;
}

}  // namespace eng
