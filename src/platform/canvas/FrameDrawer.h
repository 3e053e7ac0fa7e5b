#pragma once

#include <vector>

#include "canvas/DirectBlend.h"
#include "canvas/ImageAndFontLibraries.h"
#include "canvas/Letterbox.h"
#include "canvas/PictureCache.h"
#include "canvas/StretchCache.h"
#include "canvas/TextCache.h"
#include "canvas/WashCache.h"
#include "engine/DrawList.h"

namespace eng {

// Paints a DrawList onto one SDL renderer, in the renderer's real pixels so
// pictures and glyphs are rasterised at the size they appear. It leaves as
// much as it can to SDL's cheapest paths: unturned pictures are drawn at
// their raster's own size when that is within a pixel or two of the asked
// size, opaque ones without blending, unturned solid rectangles as fills, and
// nothing is cleared that opaque pictures cover anyway.
class FrameDrawer {
 public:
  // `canvas`: the surface a software renderer was made for; null for a
  // renderer of a window.
  explicit FrameDrawer(SDL_Renderer* renderer, SDL_Surface* canvas = nullptr);

  // Clears the bars around `area` black, then draws `frame` into `area` (output pixels).
  void Draw(const DrawList& frame, const Letterbox& area);
  // Whether the last Draw rasterised a picture or rendered a text.
  bool madeTextures() const { return pictures_.bytesMadeThisFrame() > 0 || texts_.bytesMadeThisFrame() > 0; }

 private:
  // A picture quad with its texture, decided before painting so that the
  // clear can be skipped where opaque pictures cover the whole area.
  struct PicturePaint {
    const DrawQuad* quad;
    const std::string* path;
    PictureTexture texture;
  };

  // Lets the picture cache rasterise the frame's new SVGs all at once.
  void PreparePictures(const DrawList& frame, float pixelsPerUnit);
  void FindTextures(const DrawList& frame, float pixelsPerUnit);
  bool OpaqueCover(const SDL_Rect& area, float pixelsPerUnit);
  void PaintPicture(const PicturePaint& paint, float pixelsPerUnit);
  // Copies a texture at its own size, blended straight into the renderer's
  // surface where it can be.
  void CopyUnscaled(SDL_Texture* texture, bool blend, bool untinted, const SDL_Rect& target);
  // Copies a texture stretched to `target`, from its kept stretched copy
  // where there is one; `look` tints (or only fades) that copy as the texture is.
  void CopyStretched(SDL_Texture* texture, const std::string& name, const SDL_FRect& target, Color look,
                     bool tinted);
  void PaintSolid(const DrawQuad& quad, float pixelsPerUnit);
  void PaintText(const DrawText& text, const AssetTables* assets, float pixelsPerUnit);

  ImageAndFontLibraries libraries_;  // first, so it outlives the caches' fonts
  SDL_Renderer* renderer_;
  PictureCache pictures_;
  TextCache texts_;
  WashCache washes_;
  StretchCache stretches_;
  DirectBlend direct_;
  SDL_Rect area_{};  // the frame's viewport, in output pixels
  // Reused each frame.
  std::vector<PictureCache::Use> pictureUses_;
  std::vector<PicturePaint> paints_;
  std::vector<SDL_Rect> covers_;
  std::vector<int> edges_;
  std::vector<std::pair<int, int>> spans_;
};

}  // namespace eng
