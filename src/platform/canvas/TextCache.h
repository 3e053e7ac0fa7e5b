#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "canvas/SdlHandles.h"

namespace eng {

// How one block of text is rasterised, in output pixels. Colour is not part of
// it: glyphs are rendered white and tinted when drawn, so a colour tween
// never renders again.
struct TextLook {
  std::string text;
  std::string fontPath;
  int fontPx = 0;
  int wrapPx = 0;     // 0: lines break only at '\n'
  int align = 0;      // TTF_WRAPPED_ALIGN_*
  int outlinePx = 0;  // > 0: the outlined glyphs, drawn behind the fill

  friend bool operator==(const TextLook&, const TextLook&) = default;
};

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // pixels
};

// Rendered text blocks of one renderer. The least recently used ones go once
// there are more than a few hundred, so text that changes every frame (a
// ticking score) cannot grow the cache without bound.
class TextCache {
 public:
  explicit TextCache(SDL_Renderer* renderer);

  // Null texture when the text is empty or the font cannot be loaded (reported once).
  TextTexture Get(const TextLook& look);

 private:
  struct LookHash {
    std::size_t operator()(const TextLook& look) const;
  };
  struct Entry {
    TextLook look;
    TexturePtr texture;
    int width = 0, height = 0;
  };
  struct LoadedFont {
    FontPtr font;  // null: failed to load
    int px = 0;    // resizing drops the glyph cache, so only done when it changes
  };

  TTF_Font* Font(const std::string& path, int px);
  TexturePtr Render(const TextLook& look, int& width, int& height);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, LoadedFont> fonts_;
  std::list<Entry> byRecency_;  // most recently used first
  std::unordered_map<TextLook, std::list<Entry>::iterator, LookHash> entries_;
};

}  // namespace eng
