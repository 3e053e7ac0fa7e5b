#pragma once

#include "canvas/ImageAndFontLibraries.h"
#include "canvas/Letterbox.h"
#include "canvas/PictureCache.h"
#include "canvas/TextCache.h"
#include "engine/DrawList.h"

namespace eng {

// Paints a DrawList onto one SDL renderer, in the renderer's real pixels so
// pictures and glyphs are rasterised at the size they appear.
class FrameDrawer {
 public:
  explicit FrameDrawer(SDL_Renderer* renderer);

  // Clears the whole target black, then draws `frame` into `area` (output pixels).
  void Draw(const DrawList& frame, const Letterbox& area);

 private:
  // Lets the picture cache rasterise the frame's new SVGs all at once.
  void PreparePictures(const DrawList& frame, float pixelsPerUnit);
  void PaintQuad(const DrawQuad& quad, const AssetTables* assets, float pixelsPerUnit);
  void PaintSolid(const DrawQuad& quad, float pixelsPerUnit);
  void PaintText(const DrawText& text, const AssetTables* assets, float pixelsPerUnit);

  ImageAndFontLibraries libraries_;  // first, so it outlives the caches' fonts
  SDL_Renderer* renderer_;
  PictureCache pictures_;
  TextCache texts_;
  std::vector<PictureCache::Use> pictureUses_;  // reused each frame
};

}  // namespace eng
