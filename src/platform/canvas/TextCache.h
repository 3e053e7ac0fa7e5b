#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "canvas/SdlHandles.h"

namespace eng {

// How one block of text is rasterised, in output pixels. The glyphs are
// rendered in their colour: drawing a tinted texture takes SDL's slow
// per-pixel path, several times the cost of a plain blend, on every frame.
// Only a fade is left to the alpha of the draw.
struct TextLook {
  std::string text;
  std::string fontPath;
  int fontPx = 0;
  int wrapPx = 0;     // 0: lines break only at '\n'
  int align = 0;      // TTF_WRAPPED_ALIGN_*
  int outlinePx = 0;  // > 0: the outlined glyphs, drawn behind the fill
  std::uint32_t rgb = 0xffffff;

  friend bool operator==(const TextLook&, const TextLook&) = default;
};

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // pixels
};

// Rendered text blocks of one renderer, each rendered once per change of its
// look. The least recently used ones go once they hold more than one
// window's worth of pixels or a few hundred blocks, so text that changes
// every frame (a ticking score, a line typed out letter by letter, a title
// growing in) cannot grow the cache without bound; the blocks of the frame
// being drawn stay. Font files are read once and kept in memory, with one open
// font per size and outline, since changing either drops a font's glyphs.
class TextCache {
 public:
  explicit TextCache(SDL_Renderer* renderer);

  // Marks the start of a frame's drawing into an area of `areaPixels` output
  // pixels, which sets how many bytes of text are kept.
  void BeginFrame(long areaPixels);
  // Null texture when the text is empty or the font cannot be loaded (reported once).
  TextTexture Get(const TextLook& look);

  // The bytes of all rendered texts held.
  std::size_t bytesHeld() const { return bytes_; }
  // The bytes of the texts rendered since BeginFrame.
  std::size_t bytesMadeThisFrame() const { return bytesMadeThisFrame_; }

 private:
  struct LookHash {
    std::size_t operator()(const TextLook& look) const;
  };
  struct Entry {
    TextLook look;
    TexturePtr texture;
    int width = 0, height = 0;
    std::uint64_t lastUse = 0;  // the frame it was last drawn in
  };
  struct FontFile {
    std::string bytes;  // empty: failed to load
    bool failed = false;
  };
  struct OpenFont {
    const std::string* path;
    int px, outlinePx;
    FontPtr font;
  };

  TTF_Font* Font(const std::string& path, int px, int outlinePx);
  TexturePtr Render(const TextLook& look, int& width, int& height);
  void Forget(const Entry& entry);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, FontFile> fontFiles_;
  std::list<OpenFont> openFonts_;  // most recently used first
  std::list<Entry> byRecency_;  // most recently used first
  std::size_t bytes_ = 0;
  std::size_t bytesMadeThisFrame_ = 0;
  std::size_t budgetBytes_ = 0;
  std::uint64_t frame_ = 0;
  std::unordered_map<TextLook, std::list<Entry>::iterator, LookHash> entries_;
};

}  // namespace eng
