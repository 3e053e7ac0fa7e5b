// Renders the game's SVG art and font the same way the game does (SDL2_image's
// nanosvg, SDL2_ttf), so what an artist checks here is what a player sees.
//
//   svgpreview [--bg RRGGBB] in.svg out.png [scale]
//   svgpreview [--bg RRGGBB] [--font font.ttf] --sheet out.png a.svg b.svg ...
//   svgpreview [--bg RRGGBB] --text font.ttf size "words" out.png
//
// Without --bg the picture sits on a grey checker so transparent parts show.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Lets Surface own its SDL_Surface, so the early returns below need no cleanup code.
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

constexpr int kSheetCell = 240;
constexpr int kSheetPad = 12;
constexpr int kSheetLabel = 22;
constexpr int kSheetColumns = 6;

// The meaning of args depends on the mode: the output path is args[1] for one picture, args[0] for
// a sheet and args[3] for text.
struct Options {
  std::optional<SDL_Color> background;
  std::string labelFont;
  std::vector<std::string> args;
};

// Does not return, so callers use a pointer right after checking it. SDL_image and SDL_ttf report
// through SDL_GetError too, which is why one helper serves all three libraries.
void fail(const std::string& what) {
  std::fprintf(stderr, "svgpreview: %s: %s\n", what.c_str(), SDL_GetError());
  std::exit(1);
}

Surface newCanvas(int w, int h) {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!s) fail("cannot create a canvas");
  return s;
}

// SDL_MapRGB yields full alpha in this canvas format, so either branch leaves the canvas opaque
// and the saved picture has no transparent parts.
void paintBackground(SDL_Surface* canvas, const std::optional<SDL_Color>& colour) {
  if (colour) {
    SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, colour->r, colour->g, colour->b));
    return;
  }
  constexpr int square = 8;
  const Uint32 light = SDL_MapRGB(canvas->format, 204, 204, 204);
  const Uint32 dark = SDL_MapRGB(canvas->format, 160, 160, 160);
  for (int y = 0; y < canvas->h; y += square) {
    for (int x = 0; x < canvas->w; x += square) {
      // Squares that overhang the right or bottom edge are clipped by SDL_FillRect, so the size
      // need not be a multiple of 8.
      SDL_Rect r{x, y, square, square};
      SDL_FillRect(canvas, &r, ((x / square + y / square) % 2) ? dark : light);
    }
  }
}

// nanosvg takes the size from the file's width/height; loading once at native
// size tells us that size, then the sized loader draws it at the wanted scale.
Surface loadSvg(const std::string& path, double scale) {
  Surface native(IMG_Load(path.c_str()));
  if (!native) fail("cannot load " + path);
  // The exact comparison is enough, since callers pass a literal 1.0 when they want the native
  // size.
  if (scale == 1.0) return native;
  // Keeps tiny results drawable: 3 pixels at scale 0.1 rounds to 0 and is raised to 1.
  const int w = std::max(1, static_cast<int>(std::lround(native->w * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(native->h * scale)));
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) fail("cannot open " + path);
  Surface sized(IMG_LoadSizedSVG_RW(rw, w, h));
  // The sized loader leaves the stream open, so it is closed here, before the result is checked.
  SDL_RWclose(rw);
  if (!sized) fail("cannot rasterise " + path);
  return sized;
}

// SDL_BlitSurface reads only x and y of the target and writes the clipped rectangle back into it;
// taking `at` by value lets callers pass a temporary.
void blitOver(SDL_Surface* picture, SDL_Surface* canvas, SDL_Rect at) {
  SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(picture, nullptr, canvas, &at);
}

void save(SDL_Surface* canvas, const std::string& path) {
  if (IMG_SavePNG(canvas, path.c_str()) != 0) fail("cannot write " + path);
}

std::string fileName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Returns -1 for bad arguments, which main turns into the usage text; failures while loading or
// saving end in fail() instead.
int renderOne(const Options& o) {
  if (o.args.size() < 2 || o.args.size() > 3) return -1;
  // atof gives 0 for text that is not a number, so the check below rejects that along with zero
  // and negative scales.
  const double scale = o.args.size() == 3 ? std::atof(o.args[2].c_str()) : 1.0;
  if (scale <= 0.0) return -1;
  Surface picture = loadSvg(o.args[0], scale);
  Surface canvas = newCanvas(picture->w, picture->h);
  paintBackground(canvas.get(), o.background);
  blitOver(picture.get(), canvas.get(), {0, 0, 0, 0});
  save(canvas.get(), o.args[1]);
  std::printf("%s: %dx%d\n", o.args[0].c_str(), picture->w, picture->h);
  return 0;
}

// Every picture is fitted into the same square cell, so the sheet shows
// shapes and colours side by side, not relative sizes.
int renderSheet(const Options& o, TTF_Font* labels) {
  // Needs the output path and at least one picture, which also keeps columns above zero for the
  // division below.
  if (o.args.size() < 2) return -1;
  const std::vector<std::string> inputs(o.args.begin() + 1, o.args.end());
  const int count = static_cast<int>(inputs.size());
  const int columns = std::min(count, kSheetColumns);
  // Rounds up: 7 pictures in 6 columns give (7 + 5) / 6 = 2 rows.
  const int rows = (count + columns - 1) / columns;
  const int step = kSheetCell + kSheetPad;
  const int labelRoom = labels ? kSheetLabel : 0;
  // Each step includes one pad and the last term adds the closing edge. Those 7 pictures make 6 *
  // 252 + 12 = 1524 wide and, with labels, 2 * 274 + 12 = 560 high.
  Surface canvas = newCanvas(columns * step + kSheetPad, rows * (step + labelRoom) + kSheetPad);
  SDL_FillRect(canvas.get(), nullptr, SDL_MapRGB(canvas->format, 40, 44, 52));

  for (int i = 0; i < count; ++i) {
    const int cellX = kSheetPad + (i % columns) * step;
    const int cellY = kSheetPad + (i / columns) * (step + labelRoom);
    Surface cell = newCanvas(kSheetCell, kSheetCell);
    paintBackground(cell.get(), o.background);
    Surface native = loadSvg(inputs[i], 1.0);
    // The tighter side decides, so the shape is kept. A 480x120 picture gets min(0.5, 2.0) = 0.5,
    // is drawn again at 240x60 and lands at (0, 90) in its cell.
    const double fit = std::min(static_cast<double>(kSheetCell) / native->w,
                                static_cast<double>(kSheetCell) / native->h);
    Surface picture = loadSvg(inputs[i], fit);
    blitOver(picture.get(), cell.get(),
             {(kSheetCell - picture->w) / 2, (kSheetCell - picture->h) / 2, 0, 0});
    SDL_Rect at{cellX, cellY, 0, 0};
    SDL_BlitSurface(cell.get(), nullptr, canvas.get(), &at);
    if (labels) {
      Surface text(TTF_RenderUTF8_Blended(labels, fileName(inputs[i]).c_str(),
                                          SDL_Color{230, 230, 230, 255}));
      // A label that cannot be rendered is left out and the sheet goes on.
      if (text) blitOver(text.get(), canvas.get(), {cellX, cellY + kSheetCell + 2, 0, 0});
    }
  }
  save(canvas.get(), o.args[0]);
  std::printf("sheet of %d pictures: %dx%d\n", count, canvas->w, canvas->h);
  return 0;
}

int renderText(const Options& o) {
  if (o.args.size() != 4) return -1;
  const int size = std::atoi(o.args[1].c_str());
  if (size <= 0) return -1;
  TTF_Font* font = TTF_OpenFont(o.args[0].c_str(), size);
  if (!font) fail("cannot open font " + o.args[0]);
  Surface text(TTF_RenderUTF8_Blended(font, o.args[2].c_str(), SDL_Color{32, 24, 16, 255}));
  // The rendered surface does not depend on the font, so the font can be closed before the result
  // is checked.
  TTF_CloseFont(font);
  if (!text) fail("cannot render text");
  const int margin = size / 2;
  Surface canvas = newCanvas(text->w + 2 * margin, text->h + 2 * margin);
  // Without --bg, text gets a solid light colour in place of the checker, as value_or always hands
  // over a colour.
  paintBackground(canvas.get(), o.background.value_or(SDL_Color{244, 236, 220, 255}));
  blitOver(text.get(), canvas.get(), {margin, margin, 0, 0});
  save(canvas.get(), o.args[3]);
  std::printf("text: %dx%d\n", canvas->w, canvas->h);
  return 0;
}

// Each cast keeps the low 8 bits of the shifted value: FF8000 becomes 255, 128, 0. The end check
// turns away input where strtoul stopped early, such as FF80GG.
std::optional<SDL_Color> parseColour(const std::string& hex) {
  if (hex.size() != 6) return std::nullopt;
  char* end = nullptr;
  const unsigned long v = std::strtoul(hex.c_str(), &end, 16);
  if (*end != '\0') return std::nullopt;
  return SDL_Color{static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v),
                   255};
}

// Returns exit code 2, so a wrong command line can be told apart from the 1 that fail() uses.
int usage() {
  std::fprintf(stderr,
               "usage: svgpreview [--bg RRGGBB] in.svg out.png [scale]\n"
               "       svgpreview [--bg RRGGBB] [--font font.ttf] --sheet out.png a.svg b.svg ...\n"
               "       svgpreview [--bg RRGGBB] --text font.ttf size \"words\" out.png\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  enum class Mode { One, Sheet, Text } mode = Mode::One;
  // Options may stand before, between or after the positional arguments, and the last mode flag
  // wins. A --bg or --font with nothing after it is kept as a positional argument.
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--bg" && i + 1 < argc) {
      o.background = parseColour(argv[++i]);
      if (!o.background) return usage();
    } else if (a == "--font" && i + 1 < argc) {
      o.labelFont = argv[++i];
    } else if (a == "--sheet") {
      mode = Mode::Sheet;
    } else if (a == "--text") {
      mode = Mode::Text;
    } else {
      o.args.push_back(a);
    }
  }

  // Passing 0 starts no subsystem, since surfaces are drawn in memory and no window is opened.
  if (SDL_Init(0) != 0) fail("cannot start SDL");
  if (TTF_Init() != 0) fail("cannot start SDL_ttf");
  TTF_Font* labels = nullptr;
  if (!o.labelFont.empty()) {
    labels = TTF_OpenFont(o.labelFont.c_str(), 15);
    if (!labels) fail("cannot open font " + o.labelFont);
  }

  int result = -1;
  switch (mode) {
    case Mode::One: result = renderOne(o); break;
    case Mode::Sheet: result = renderSheet(o, labels); break;
    case Mode::Text: result = renderText(o); break;
  }

  // The font has to be closed while SDL_ttf is still running, hence before TTF_Quit.
  if (labels) TTF_CloseFont(labels);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  // Any negative result means bad arguments; the usage text is printed only after the libraries
  // have shut down.
  return result < 0 ? usage() : result;
}
