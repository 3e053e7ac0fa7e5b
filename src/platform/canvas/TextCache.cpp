/*
 * Renders text blocks into textures and hands them out again while their look stays the same.
 * BeginFrame sets the budget and the frame number that Get stamps on the blocks it returns. A miss
 * goes through Render, which takes an open font from Font, and then old blocks are dropped to make
 * room. The recency list owns the blocks and the map points into it, so both must change together.
 */
#include "canvas/TextCache.h"

#include <algorithm>
#include <functional>

#include "canvas/DirectBlend.h"
#include "canvas/ReportOnce.h"

namespace eng {
namespace {

constexpr std::size_t kMaxTexts = 300;
// Even a screen full of panels shows far less text than a window of pixels.
constexpr std::size_t kBudgetWindows = 1;
// Texts come in a handful of sizes; a scale tween passes through more, and
// each open size holds its own glyphs.
constexpr std::size_t kMaxOpenFonts = 4;

// The cast comes first so that the product is worked out in std::size_t: 40000 x 30000 pixels take
// 4.8 billion bytes, more than a 32-bit int holds.
std::size_t BytesOf(int width, int height) { return static_cast<std::size_t>(width) * height * 4; }

}  // namespace

std::size_t TextCache::LookHash::operator()(const TextLook& look) const {
  std::size_t h = std::hash<std::string>{}(look.text);
  // Each step depends on the hash so far, so equal numbers in different fields, such as fontPx and
  // wrapPx, do not simply cancel out.
  const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(std::hash<std::string>{}(look.fontPath));
  mix(static_cast<std::size_t>(look.fontPx));
  mix(static_cast<std::size_t>(look.wrapPx));
  mix(static_cast<std::size_t>(look.align));
  mix(static_cast<std::size_t>(look.outlinePx));
  mix(static_cast<std::size_t>(look.rgb));
  return h;
}

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

void TextCache::BeginFrame(long areaPixels) {
  ++frame_;
  bytesMadeThisFrame_ = 0;
  budgetBytes_ = kBudgetWindows * BytesOf(static_cast<int>(std::max(0l, areaPixels)), 1);
}

TextTexture TextCache::Get(const TextLook& look) {
  if (look.text.empty() || look.fontPx <= 0) return {};
  if (auto found = entries_.find(look); found != entries_.end()) {
    // Splicing moves the node without copying it, so the iterator held in the map stays valid.
    byRecency_.splice(byRecency_.begin(), byRecency_, found->second);
    Entry& entry = *found->second;
    entry.lastUse = frame_;
    return {entry.texture.get(), entry.width, entry.height};
  }
  Entry entry{look, nullptr, 0, 0, frame_};
  entry.texture = Render(look, entry.width, entry.height);
  // A failure is not stored, so the next Get for this look tries again; ReportOnce keeps the
  // repeats quiet.
  if (!entry.texture) return {};
  // The new block is counted before the loop below, which therefore makes room for it. The loop
  // can stop at the first block of this frame, because everything ahead of it in the list is at
  // least as recent. With 300 blocks held, one old block goes and the new one brings the count
  // back to 300.
  bytes_ += BytesOf(entry.width, entry.height);
  bytesMadeThisFrame_ += BytesOf(entry.width, entry.height);
  // Those drawn in this frame stay, however large: they are drawn again
  // next frame, most likely.
  while (!byRecency_.empty() && byRecency_.back().lastUse != frame_ &&
         (byRecency_.size() >= kMaxTexts || bytes_ > budgetBytes_)) {
    // The map entry goes first, as Forget reads the look from the node that pop_back destroys.
    Forget(byRecency_.back());
    byRecency_.pop_back();
  }
  byRecency_.push_front(std::move(entry));
  entries_.emplace(look, byRecency_.begin());
  const Entry& added = byRecency_.front();
  return {added.texture.get(), added.width, added.height};
}

void TextCache::Forget(const Entry& entry) {
  bytes_ -= BytesOf(entry.width, entry.height);
  entries_.erase(entry.look);
}

TTF_Font* TextCache::Font(const std::string& path, int px, int outlinePx) {
  // A file that failed to load keeps its entry too, so the disk is not tried again for it.
  auto [file, isNew] = fontFiles_.try_emplace(path);
  FontFile& loaded = file->second;
  if (isNew) {
    std::size_t size = 0;
    void* bytes = SDL_LoadFile(path.c_str(), &size);
    if (bytes) {
      loaded.bytes.assign(static_cast<const char*>(bytes), size);
      SDL_free(bytes);
    } else {
      loaded.failed = true;
      ReportOnce("orvane: cannot load font " + path + ": " + SDL_GetError());
    }
  }
  if (loaded.failed) return nullptr;

  // Keys of an unordered_map keep their address when it rehashes, so open fonts can hold this
  // pointer and compare it instead of the text.
  const std::string* key = &file->first;
  const auto open = std::find_if(openFonts_.begin(), openFonts_.end(), [&](const OpenFont& f) {
    return f.path == key && f.px == px && f.outlinePx == outlinePx;
  });
  if (open != openFonts_.end()) {
    openFonts_.splice(openFonts_.begin(), openFonts_, open);
    return open->font.get();
  }
  // The font goes on reading from these bytes while it is open, so they must outlive it and stay
  // unchanged. The 1 makes SDL_ttf close the stream along with the font.
  FontPtr font(TTF_OpenFontRW(SDL_RWFromConstMem(loaded.bytes.data(), static_cast<int>(loaded.bytes.size())), 1, px));
  if (!font) {
    ReportOnce("orvane: cannot load font " + path + ": " + TTF_GetError());
    return nullptr;
  }
  if (outlinePx > 0) TTF_SetFontOutline(font.get(), outlinePx);
  // Dropping the least recently used font closes it, so a pointer returned earlier may be dead
  // after another call; Render fetches its font anew each time.
  if (openFonts_.size() >= kMaxOpenFonts) openFonts_.pop_back();
  openFonts_.push_front({key, px, outlinePx, std::move(font)});
  return openFonts_.front().font.get();
}

TexturePtr TextCache::Render(const TextLook& look, int& width, int& height) {
  TTF_Font* font = Font(look.fontPath, look.fontPx, look.outlinePx);
  if (!font) return nullptr;
  // Looks that differ only in alignment share an open font, so this is set before every render.
  TTF_SetFontWrappedAlign(font, look.align);
  // The outline widens every line by its thickness on both sides; widening
  // the wrap the same way keeps the line breaks identical to the fill's.
  const int wrap = look.wrapPx > 0 ? look.wrapPx + 2 * look.outlinePx : 0;
  // The casts keep the low byte of each shift: 0xff8000 gives 255, 128, 0.
  const SDL_Color color{static_cast<Uint8>(look.rgb >> 16), static_cast<Uint8>(look.rgb >> 8),
                        static_cast<Uint8>(look.rgb), 255};
  SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, look.text.c_str(), color, static_cast<Uint32>(wrap)));
  if (!surface) {
    ReportOnce("orvane: cannot render text \"" + look.text + "\": " + TTF_GetError());
    return nullptr;
  }
  TexturePtr texture = MakeTexture(renderer_, surface.get());
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  // The size is written only on success, and taken from the surface because wrapping and outline
  // decide it.
  width = surface->w;
  height = surface->h;
  return texture;
}

}  // namespace eng
