/*
 * Turns a frame's draw commands into SDL calls, in pixels relative to a letterboxed viewport. Draw
 * first resolves the picture quads to textures, uses those to decide whether the background must
 * be cleared, and then paints the commands in list order, so later ones land on top. Pictures and
 * texts both end in CopyUnscaled or CopyStretched, while solid quads become a wash, a fill or two
 * triangles. The viewport in area_ and the scratch vectors belong to the Draw in progress: the
 * helpers read what earlier steps of the same call left there.
 */
#include "canvas/FrameDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <variant>

#include "canvas/PixelSnap.h"
#include "canvas/ReportOnce.h"

namespace eng {
namespace {

// Halves round away from zero: 0.5 gives 127.5, so 128.
Uint8 ToByte(float channel) {
  return static_cast<Uint8>(std::lround(Clamp01(channel) * 255.0f));
}

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

int RoundPx(float v) { return static_cast<int>(std::lround(v)); }

// The output size a picture is rasterised for.
SDL_Point PicturePixels(const DrawQuad& quad, float pixelsPerUnit) {
  // Sizes may be negative to mirror a picture; the absolute value lets a mirrored quad ask for the
  // same raster as an upright one.
  return {RoundPx(std::abs(quad.size.x) * pixelsPerUnit), RoundPx(std::abs(quad.size.y) * pixelsPerUnit)};
}

// The result points into the table, so it holds only while the table is left unchanged. A null
// table and an index outside it are both reported and give null, which callers take as "skip this
// draw".
const std::string* PathAt(const std::vector<std::string>* table, int index, const char* what) {
  if (table && index >= 0 && index < static_cast<int>(table->size())) return &(*table)[index];
  ReportOnce("orvane: cannot load " + std::string(what) + " #" + std::to_string(index) +
             ": not in the asset table");
  return nullptr;
}

// The modulation stays on the texture, and cached textures are shared between draws, so it has to
// be set again before each copy.
void Tint(SDL_Texture* texture, Color color) {
  const SDL_Color c = ToSdl(color);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
}

// Text is rendered in its colour; only its alpha is left to the draw.
std::uint32_t RgbOf(Color color) {
  // Packs as 0xRRGGBB, so (1, 0.5, 0) becomes 0xFF8000. With alpha left out, a text that fades
  // keeps the same look and needs no new rendering.
  const SDL_Color c = ToSdl(color);
  return (static_cast<std::uint32_t>(c.r) << 16) | (static_cast<std::uint32_t>(c.g) << 8) | c.b;
}

void Fade(SDL_Texture* texture, Color color) { SDL_SetTextureAlphaMod(texture, ToSdl(color).a); }

// The nearest of the sizes 10% apart, in whole pixels.
float OnSizeLadder(float pixels) {
  constexpr float kStep = 0.0953102f;  // ln 1.1
  if (pixels <= 0) return pixels;
  // Rounds the logarithm to a whole number of steps: 47 lies nearest 1.1^40 = 45.3 and gives 45,
  // while 48 lies nearest 1.1^41 = 49.8 and gives 50. The floor of 1 keeps tiny sizes from
  // rounding to nothing.
  return static_cast<float>(std::max(1l, std::lround(std::exp(std::round(std::log(pixels) / kStep) * kStep))));
}

// Compared as bytes, because that is what SDL multiplies by: a channel of 0.999 becomes 255 and
// counts as untinted.
bool Untinted(Color color) {
  const SDL_Color c = ToSdl(color);
  return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
}

// Mirrored quads fail this too, which sends them to the copy that takes flip flags.
bool Unturned(const DrawQuad& quad) { return quad.degrees == 0 && quad.size.x > 0 && quad.size.y > 0; }

// Names a rendered text for the stretch cache: everything its pixels depend on.
std::string NameOf(const TextLook& look) {
  // The text goes last, so a '|' inside it cannot shift the numbers before it. The outline width
  // is part of the name because a ring and its fill otherwise share most fields.
  return look.fontPath + '|' + std::to_string(look.fontPx) + '|' + std::to_string(look.wrapPx) + '|' +
         std::to_string(look.align) + '|' + std::to_string(look.outlinePx) + '|' + std::to_string(look.rgb) + '|' +
         look.text;
}

int WrappedAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Center: break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

FrameDrawer::FrameDrawer(SDL_Renderer* renderer, SDL_Surface* canvas)
    : renderer_(renderer),
      pictures_(renderer),
      texts_(renderer),
      washes_(renderer),
      stretches_(renderer),
      direct_(renderer, canvas) {}

void FrameDrawer::Draw(const DrawList& frame, const Letterbox& area) {
  // The previous Draw left its viewport and clip on the renderer.
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  // Meant for the clearColor fill below, which should replace old pixels even when that colour is
  // translucent.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // Clears the whole output when there is a bar on some side. An empty area counts as well, so the
  // output goes black before the return below.
  if (area.x > 0 || area.y > 0 || area.width < outputWidth || area.height < outputHeight) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  if (area.width <= 0 || area.height <= 0) return;

  const SDL_Rect viewport{area.x, area.y, area.width, area.height};
  // The copy and wash helpers clip and place against this, so it is set before anything is
  // painted.
  area_ = viewport;
  const SDL_Rect clip{0, 0, area.width, area.height};
  SDL_RenderSetViewport(renderer_, &viewport);
  SDL_RenderSetClipRect(renderer_, &clip);
  const float pixelsPerUnit = area.width / frame.canvasSize.x;
  const long areaPixels = static_cast<long>(area.width) * area.height;
  // PictureCache advances its frame number and sets its budget here, and stamps rasters with that
  // number when they are used, so this comes before Prepare and Get.
  pictures_.BeginFrame(areaPixels);
  texts_.BeginFrame(areaPixels);
  stretches_.BeginFrame(areaPixels);
  // The order matters: Get takes up the rasters that Prepare made, and OpaqueCover reads the
  // paints that FindTextures collected.
  PreparePictures(frame, pixelsPerUnit);
  FindTextures(frame, pixelsPerUnit);
  if (!OpaqueCover(clip, pixelsPerUnit)) {
    const SDL_Color clear = ToSdl(frame.clearColor);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    // A null rectangle fills the viewport, not the output, so the bars stay black.
    SDL_RenderFillRect(renderer_, nullptr);
  }

  // paints_ follows the command order but lacks quads without a texture. With quads A, B, C and B
  // failed, it holds A, C: at B the pointer already stands on C, the comparison fails and B is
  // skipped, and at C the two match again.
  auto paint = paints_.begin();
  for (const DrawCommand& command : frame.commands) {
    if (const auto* quad = std::get_if<DrawQuad>(&command)) {
      if (quad->picture < 0) {
        PaintSolid(*quad, pixelsPerUnit);
      } else if (paint != paints_.end() && paint->quad == quad) {
        PaintPicture(*paint++, pixelsPerUnit);
      }
    } else {
      PaintText(std::get<DrawText>(command), frame.assets, pixelsPerUnit);
    }
  }
}

void FrameDrawer::PreparePictures(const DrawList& frame, float pixelsPerUnit) {
  const std::vector<std::string>* paths = frame.assets ? &frame.assets->picturePaths : nullptr;
  pictureUses_.clear();
  for (const DrawCommand& command : frame.commands) {
    const auto* quad = std::get_if<DrawQuad>(&command);
    if (!quad || quad->picture < 0) continue;
    if (const std::string* path = PathAt(paths, quad->picture, "picture")) {
      const SDL_Point pixels = PicturePixels(*quad, pixelsPerUnit);
      pictureUses_.push_back({path, pixels.x, pixels.y});
    }
  }
  pictures_.Prepare(pictureUses_);
}

// Filters and sizes the quads just as PreparePictures does, since a prepared raster is found only
// by its exact size. The paints keep pointers into `frame` and its asset table, so they are good
// only during this Draw.
void FrameDrawer::FindTextures(const DrawList& frame, float pixelsPerUnit) {
  const std::vector<std::string>* paths = frame.assets ? &frame.assets->picturePaths : nullptr;
  paints_.clear();
  for (const DrawCommand& command : frame.commands) {
    const auto* quad = std::get_if<DrawQuad>(&command);
    if (!quad || quad->picture < 0) continue;
    const std::string* path = PathAt(paths, quad->picture, "picture");
    if (!path) continue;
    const SDL_Point pixels = PicturePixels(*quad, pixelsPerUnit);
    const PictureTexture texture = pictures_.Get(*path, pixels.x, pixels.y);
    if (texture.texture) paints_.push_back({quad, path, texture});
  }
}

// Whether the opaque, unturned pictures and fills of the frame together
// cover `area`, so that clearing it first would be overdrawn everywhere.
bool FrameDrawer::OpaqueCover(const SDL_Rect& area, float pixelsPerUnit) {
  // Candidates come from paints_, so solid quads play no part.
  covers_.clear();
  for (const PicturePaint& paint : paints_) {
    const DrawQuad& quad = *paint.quad;
    if (!paint.texture.opaque || ToSdl(quad.tint).a < 255 || !Unturned(quad)) continue;
    const SDL_FPoint center{quad.center.x * pixelsPerUnit, quad.center.y * pixelsPerUnit};
    // Takes the same snapping as PaintPicture. Were the two to differ, a strip could count as
    // covered here yet keep last frame's pixels.
    SDL_Rect rect = SnappedRect(center, quad.size.x * pixelsPerUnit, quad.size.y * pixelsPerUnit,
                                paint.texture.width, paint.texture.height);
    if (SDL_IntersectRect(&rect, &area, &rect)) covers_.push_back(rect);
  }
  if (covers_.empty()) return false;
  // Across each strip between two left or right edges, the covers spanning
  // it must leave no gap from top to bottom.
  edges_.clear();
  for (const SDL_Rect& r : covers_) {
    edges_.push_back(r.x);
    edges_.push_back(r.x + r.w);
  }
  // With the area's own left edge in the list, a gap before the first cover becomes a strip
  // without spans, which fails below.
  edges_.push_back(area.x);
  std::sort(edges_.begin(), edges_.end());
  edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());
  if (edges_.front() > area.x || edges_.back() < area.x + area.w) return false;
  // For an area 100 wide with covers over 0-60 and 40-100, the edges 0, 40, 60, 100 make three
  // strips, and each is checked on its own.
  for (std::size_t i = 0; i + 1 < edges_.size(); ++i) {
    const int left = edges_[i], right = edges_[i + 1];
    if (left >= area.x + area.w) break;
    spans_.clear();
    for (const SDL_Rect& r : covers_)
      if (r.x <= left && r.x + r.w >= right) spans_.emplace_back(r.y, r.y + r.h);
    std::sort(spans_.begin(), spans_.end());
    int reached = area.y;
    // Sorted by top, spans 0-30 and 20-50 carry `reached` to 30 and then 50. With 0-20 and 30-50,
    // the second starts below 20, so the walk stops and the strip is not covered.
    for (const auto& [top, bottom] : spans_) {
      if (top > reached) break;
      reached = std::max(reached, bottom);
    }
    if (reached < area.y + area.h) return false;
  }
  return true;
}

void FrameDrawer::PaintPicture(const PicturePaint& paint, float pixelsPerUnit) {
  const DrawQuad& quad = *paint.quad;
  SDL_Texture* texture = paint.texture.texture;
  Tint(texture, quad.tint);
  // By the alpha byte the draw uses: an opaque raster blended at a full 255
  // takes SDL's slowest path.
  const bool blend = !paint.texture.opaque || ToSdl(quad.tint).a < 255;
  // Set on every paint, as another quad may share the texture at a different alpha; CopyStretched
  // also reads the mode back.
  SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  const float width = std::abs(quad.size.x) * pixelsPerUnit;
  const float height = std::abs(quad.size.y) * pixelsPerUnit;
  const SDL_FPoint center{quad.center.x * pixelsPerUnit, quad.center.y * pixelsPerUnit};
  if (Unturned(quad)) {
    const SDL_Rect target = SnappedRect(center, width, height, paint.texture.width, paint.texture.height);
    if (target.w == paint.texture.width && target.h == paint.texture.height) {
      CopyUnscaled(texture, blend, Untinted(quad.tint), target);
    } else {
      const SDL_FRect stretched{static_cast<float>(target.x), static_cast<float>(target.y),
                                static_cast<float>(target.w), static_cast<float>(target.h)};
      CopyStretched(texture, *paint.path, stretched, quad.tint, true);
    }
    return;
  }
  // The null centre passed below makes SDL turn the picture about the middle of this rectangle.
  const SDL_FRect target{center.x - width / 2, center.y - height / 2, width, height};
  int flip = SDL_FLIP_NONE;
  if (quad.size.x < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (quad.size.y < 0) flip |= SDL_FLIP_VERTICAL;
  // SDL turns clockwise on screen; our degrees turn counter-clockwise.
  SDL_RenderCopyExF(renderer_, texture, nullptr, &target, -quad.degrees, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

void FrameDrawer::CopyUnscaled(SDL_Texture* texture, bool blend, bool untinted, const SDL_Rect& target) {
  // DirectBlend draws a texture untinted, so tinted or faded ones stay with SDL, which applies
  // their modulation.
  if (blend && untinted && direct_.Copy(texture, target, area_)) return;
  SDL_RenderCopy(renderer_, texture, nullptr, &target);
}

void FrameDrawer::CopyStretched(SDL_Texture* texture, const std::string& name, const SDL_FRect& target, Color look,
                                bool tinted) {
  const SDL_Rect whole = SoftwareCopyRect(target);
  // Only wholly inside the area: SDL clips a stretched copy by stretching
  // part of it, which a kept copy would not match.
  const bool inside =
      whole.x >= 0 && whole.y >= 0 && whole.x + whole.w <= area_.w && whole.y + whole.h <= area_.h;
  SDL_Texture* stretched = inside ? stretches_.Get(name, texture, whole.w, whole.h) : nullptr;
  if (!stretched) {
    SDL_RenderCopyF(renderer_, texture, nullptr, &target);
    return;
  }
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &mode);
  SDL_SetTextureBlendMode(stretched, mode);
  // Pictures get their colour here, but a text's glyphs already carry theirs: tinting those again
  // would multiply it twice, turning a 0.5 red into 0.25.
  if (tinted) {
    Tint(stretched, look);
  } else {
    Fade(stretched, look);
  }
  const SDL_Color c = ToSdl(look);
  // The kept copy already has its final size, so it can take the direct path. For a text only the
  // alpha decides, as no colour modulation is set.
  CopyUnscaled(stretched, mode == SDL_BLENDMODE_BLEND, tinted ? Untinted(look) : c.a == 255, whole);
}

void FrameDrawer::PaintSolid(const DrawQuad& quad, float pixelsPerUnit) {
  const SDL_Color color = ToSdl(quad.tint);
  if (color.a == 0) return;
  const SDL_FPoint center{quad.center.x * pixelsPerUnit, quad.center.y * pixelsPerUnit};
  const float hw = quad.size.x * pixelsPerUnit / 2, hh = quad.size.y * pixelsPerUnit / 2;
  if (quad.degrees == 0) {
    // A fill is a plain loop over rows; triangles go through SDL's general
    // rasteriser, which costs several times as much for a full-screen dimming.
    const SDL_Rect rect = PixelRect(center, std::abs(2 * hw), std::abs(2 * hh));
    // Tries the direct wash, then a cached wash texture, and falls through to the plain fill when
    // neither is to be had.
    if (color.a < 255 && washes_.Washes(rect.w, rect.h)) {
      if (direct_.Wash(RgbOf(quad.tint), color.a, rect, area_)) return;
      if (SDL_Texture* wash = washes_.Get(RgbOf(quad.tint), rect.w, rect.h)) {
        SDL_SetTextureAlphaMod(wash, color.a);
        SDL_RenderCopy(renderer_, wash, nullptr, &rect);
        return;
      }
    }
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &rect);
    return;
  }
  const float radians = DegToRad(quad.degrees);
  const float cs = std::cos(radians), sn = std::sin(radians);
  SDL_Vertex corners[4];
  const float local[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  // At 90 degrees the corner (10, -5) lands at (-5, -10) from the centre: the right edge has moved
  // to the top.
  for (int i = 0; i < 4; ++i) {
    const float x = local[i][0], y = local[i][1];
    // Counter-clockwise on a y-down screen.
    corners[i] = {{center.x + x * cs + y * sn, center.y - x * sn + y * cs}, color, {0, 0}};
  }
  // The corners run around the quad, so both triangles share the diagonal from 0 to 2.
  const int triangles[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, corners, 4, triangles, 6);
}

void FrameDrawer::PaintText(const DrawText& text, const AssetTables* assets, float pixelsPerUnit) {
  const std::string* fontPath = PathAt(assets ? &assets->fontPaths : nullptr, text.font, "font");
  if (!fontPath) return;
  const float unitToPx = text.scale * pixelsPerUnit;
  // A text being scaled (grown in, or pulsing) is rendered at sizes a step
  // apart and stretched between them: an outlined title rendered afresh at
  // every pixel size of its tween costs more than the frames it is shown in.
  const float renderUnitToPx = text.scale == 1 ? unitToPx : OnSizeLadder(text.pixelSize * unitToPx) / text.pixelSize;
  // Font size and wrap width use the same factor, so lines break alike at each step. For size 40,
  // scale 1.2 and one pixel per unit, 48 px is wanted and the ladder gives 50: the factor is 1.25,
  // a box of 200 wraps at 250, and the stretch below is 48 / 50 = 0.96.
  TextLook look{text.text,
                *fontPath,
                RoundPx(text.pixelSize * renderUnitToPx),
                RoundPx(text.box.x * renderUnitToPx),
                WrappedAlign(text.align),
                0,
                RgbOf(text.color)};
  // Also guards the division that follows.
  if (look.fontPx <= 0) return;
  // Glyphs come in whole pixel sizes; stretch by what rounding lost so a
  // scale tween grows smoothly instead of in steps.
  const float stretch = text.pixelSize * unitToPx / look.fontPx;

  const TextTexture fill = texts_.Get(look);
  if (!fill.texture) return;
  const float width = fill.width * stretch, height = fill.height * stretch;
  const float cx = text.center.x * pixelsPerUnit, cy = text.center.y * pixelsPerUnit;
  const float halfBox = text.box.x * unitToPx / 2;
  // With the centre at 100, a box of 80 and a text 50 wide, left is 75 when centred, 60 when
  // left-aligned and 90 when right-aligned.
  float left = cx - width / 2;
  if (text.align == TextAlign::Left) left = cx - halfBox;
  if (text.align == TextAlign::Right) left = cx + halfBox - width;
  const float top = cy - height / 2;

  // Within a pixel of its raster's size, a text is drawn at that size, on
  // whole pixels: SDL copies it without scaling.
  const bool unscaled = std::abs(width - fill.width) < 1 && std::abs(height - fill.height) < 1;
  const SDL_Point at{RoundPx(left), RoundPx(top)};
  // Taken before `look` is changed for the outline; named later, the fill would share the ring's
  // name in the stretch cache.
  const std::string fillName = unscaled ? std::string() : NameOf(look);
  if (text.outline.a > 0 && text.outlinePx > 0) {
    // At least one pixel, so a thin outline does not vanish at small scales.
    look.outlinePx = std::max(1, RoundPx(text.outlinePx * renderUnitToPx));
    look.rgb = RgbOf(text.outline);
    const TextTexture ring = texts_.Get(look);
    if (ring.texture) {
      Fade(ring.texture, text.outline);
      if (unscaled) {
        // The ring is drawn first, under the fill, and starts one outline width further up and
        // left because its raster extends that far beyond the glyphs.
        const SDL_Rect target{at.x - look.outlinePx, at.y - look.outlinePx, ring.width, ring.height};
        CopyUnscaled(ring.texture, true, ToSdl(text.outline).a == 255, target);
      } else {
        const float pad = look.outlinePx * stretch;
        const SDL_FRect target{left - pad, top - pad, ring.width * stretch, ring.height * stretch};
        CopyStretched(ring.texture, NameOf(look), target, text.outline, false);
      }
    }
  }
  Fade(fill.texture, text.color);
  if (unscaled) {
    const SDL_Rect target{at.x, at.y, fill.width, fill.height};
    CopyUnscaled(fill.texture, true, ToSdl(text.color).a == 255, target);
  } else {
    const SDL_FRect target{left, top, width, height};
    CopyStretched(fill.texture, fillName, target, text.color, false);
  }
}

}  // namespace eng
