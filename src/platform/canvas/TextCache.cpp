#include "canvas/TextCache.h"

#include <functional>

#include "canvas/ReportOnce.h"

namespace eng {
namespace {

constexpr std::size_t kMaxTexts = 300;

}  // namespace

std::size_t TextCache::LookHash::operator()(const TextLook& look) const {
  std::size_t h = std::hash<std::string>{}(look.text);
  const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(std::hash<std::string>{}(look.fontPath));
  mix(static_cast<std::size_t>(look.fontPx));
  mix(static_cast<std::size_t>(look.wrapPx));
  mix(static_cast<std::size_t>(look.align));
  mix(static_cast<std::size_t>(look.outlinePx));
  return h;
}

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextTexture TextCache::Get(const TextLook& look) {
  if (look.text.empty() || look.fontPx <= 0) return {};
  if (auto found = entries_.find(look); found != entries_.end()) {
    byRecency_.splice(byRecency_.begin(), byRecency_, found->second);
    const Entry& entry = *found->second;
    return {entry.texture.get(), entry.width, entry.height};
  }
  Entry entry{look, nullptr, 0, 0};
  entry.texture = Render(look, entry.width, entry.height);
  if (!entry.texture) return {};
  if (byRecency_.size() >= kMaxTexts) {
    entries_.erase(byRecency_.back().look);
    byRecency_.pop_back();
  }
  byRecency_.push_front(std::move(entry));
  entries_.emplace(look, byRecency_.begin());
  const Entry& added = byRecency_.front();
  return {added.texture.get(), added.width, added.height};
}

TTF_Font* TextCache::Font(const std::string& path, int px) {
  auto [it, isNew] = fonts_.try_emplace(path);
  LoadedFont& loaded = it->second;
  if (isNew) {
    loaded.font.reset(TTF_OpenFont(path.c_str(), px));
    loaded.px = px;
    if (!loaded.font) ReportOnce("orvane: cannot load font " + path + ": " + TTF_GetError());
  }
  if (!loaded.font) return nullptr;
  if (loaded.px != px) {
    if (TTF_SetFontSize(loaded.font.get(), px) != 0) return nullptr;
    loaded.px = px;
  }
  return loaded.font.get();
}

TexturePtr TextCache::Render(const TextLook& look, int& width, int& height) {
  TTF_Font* font = Font(look.fontPath, look.fontPx);
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font, look.align);
  if (look.outlinePx > 0) TTF_SetFontOutline(font, look.outlinePx);
  // The outline widens every line by its thickness on both sides; widening
  // the wrap the same way keeps the line breaks identical to the fill's.
  const int wrap = look.wrapPx > 0 ? look.wrapPx + 2 * look.outlinePx : 0;
  SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, look.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                    static_cast<Uint32>(wrap)));
  if (look.outlinePx > 0) TTF_SetFontOutline(font, 0);
  if (!surface) {
    ReportOnce("orvane: cannot render text \"" + look.text + "\": " + TTF_GetError());
    return nullptr;
  }
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  width = surface->w;
  height = surface->h;
  return texture;
}

}  // namespace eng
