#include "canvas/FrameDrawer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "canvas/ReportOnce.h"

namespace eng {
namespace {

Uint8 ToByte(float channel) {
  return static_cast<Uint8>(std::lround(Clamp01(channel) * 255.0f));
}

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

int RoundPx(float v) { return static_cast<int>(std::lround(v)); }

// The output size a picture is rasterised for.
SDL_Point PicturePixels(const DrawQuad& quad, float pixelsPerUnit) {
  return {RoundPx(std::abs(quad.size.x) * pixelsPerUnit), RoundPx(std::abs(quad.size.y) * pixelsPerUnit)};
}

const std::string* PathAt(const std::vector<std::string>* table, int index, const char* what) {
  if (table && index >= 0 && index < static_cast<int>(table->size())) return &(*table)[index];
  ReportOnce("orvane: cannot load " + std::string(what) + " #" + std::to_string(index) +
             ": not in the asset table");
  return nullptr;
}

void Tint(SDL_Texture* texture, Color color) {
  const SDL_Color c = ToSdl(color);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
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

FrameDrawer::FrameDrawer(SDL_Renderer* renderer) : renderer_(renderer), pictures_(renderer), texts_(renderer) {}

void FrameDrawer::Draw(const DrawList& frame, const Letterbox& area) {
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (area.width <= 0 || area.height <= 0) return;

  const SDL_Rect viewport{area.x, area.y, area.width, area.height};
  const SDL_Rect clip{0, 0, area.width, area.height};
  SDL_RenderSetViewport(renderer_, &viewport);
  SDL_RenderSetClipRect(renderer_, &clip);
  const SDL_Color clear = ToSdl(frame.clearColor);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderFillRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  const float pixelsPerUnit = area.width / frame.canvasSize.x;
  PreparePictures(frame, pixelsPerUnit);
  for (const DrawCommand& command : frame.commands) {
    if (const auto* quad = std::get_if<DrawQuad>(&command)) {
      PaintQuad(*quad, frame.assets, pixelsPerUnit);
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

void FrameDrawer::PaintQuad(const DrawQuad& quad, const AssetTables* assets, float pixelsPerUnit) {
  if (quad.picture < 0) {
    PaintSolid(quad, pixelsPerUnit);
    return;
  }
  const std::string* path = PathAt(assets ? &assets->picturePaths : nullptr, quad.picture, "picture");
  if (!path) return;
  const SDL_Point pixels = PicturePixels(quad, pixelsPerUnit);
  SDL_Texture* texture = pictures_.Get(*path, pixels.x, pixels.y);
  if (!texture) return;

  Tint(texture, quad.tint);
  const float width = std::abs(quad.size.x) * pixelsPerUnit;
  const float height = std::abs(quad.size.y) * pixelsPerUnit;
  const SDL_FRect target{quad.center.x * pixelsPerUnit - width / 2, quad.center.y * pixelsPerUnit - height / 2,
                         width, height};
  int flip = SDL_FLIP_NONE;
  if (quad.size.x < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (quad.size.y < 0) flip |= SDL_FLIP_VERTICAL;
  // SDL turns clockwise on screen; our degrees turn counter-clockwise.
  SDL_RenderCopyExF(renderer_, texture, nullptr, &target, -quad.degrees, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

void FrameDrawer::PaintSolid(const DrawQuad& quad, float pixelsPerUnit) {
  const float radians = DegToRad(quad.degrees);
  const float cs = std::cos(radians), sn = std::sin(radians);
  const float hw = quad.size.x * pixelsPerUnit / 2, hh = quad.size.y * pixelsPerUnit / 2;
  const SDL_FPoint center{quad.center.x * pixelsPerUnit, quad.center.y * pixelsPerUnit};
  const SDL_Color color = ToSdl(quad.tint);
  SDL_Vertex corners[4];
  const float local[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  for (int i = 0; i < 4; ++i) {
    const float x = local[i][0], y = local[i][1];
    // Counter-clockwise on a y-down screen.
    corners[i] = {{center.x + x * cs + y * sn, center.y - x * sn + y * cs}, color, {0, 0}};
  }
  const int triangles[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, corners, 4, triangles, 6);
}

void FrameDrawer::PaintText(const DrawText& text, const AssetTables* assets, float pixelsPerUnit) {
  const std::string* fontPath = PathAt(assets ? &assets->fontPaths : nullptr, text.font, "font");
  if (!fontPath) return;
  const float unitToPx = text.scale * pixelsPerUnit;
  TextLook look{text.text, *fontPath, RoundPx(text.pixelSize * unitToPx), RoundPx(text.box.x * unitToPx),
                WrappedAlign(text.align), 0};
  if (look.fontPx <= 0) return;
  // Glyphs come in whole pixel sizes; stretch by what rounding lost so a
  // scale tween grows smoothly instead of in steps.
  const float stretch = text.pixelSize * unitToPx / look.fontPx;

  const TextTexture fill = texts_.Get(look);
  if (!fill.texture) return;
  const float width = fill.width * stretch, height = fill.height * stretch;
  const float cx = text.center.x * pixelsPerUnit, cy = text.center.y * pixelsPerUnit;
  const float halfBox = text.box.x * unitToPx / 2;
  float left = cx - width / 2;
  if (text.align == TextAlign::Left) left = cx - halfBox;
  if (text.align == TextAlign::Right) left = cx + halfBox - width;
  const float top = cy - height / 2;

  if (text.outline.a > 0 && text.outlinePx > 0) {
    look.outlinePx = std::max(1, RoundPx(text.outlinePx * unitToPx));
    const TextTexture ring = texts_.Get(look);
    if (ring.texture) {
      Tint(ring.texture, text.outline);
      const float pad = look.outlinePx * stretch;
      const SDL_FRect target{left - pad, top - pad, ring.width * stretch, ring.height * stretch};
      SDL_RenderCopyF(renderer_, ring.texture, nullptr, &target);
    }
  }
  Tint(fill.texture, text.color);
  const SDL_FRect target{left, top, width, height};
  SDL_RenderCopyF(renderer_, fill.texture, nullptr, &target);
}

}  // namespace eng
