#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/Math.h"

namespace eng {

// One frame's picture as the backends draw it: commands in painter's order, in
// logical canvas pixels (origin top-left, y down). The engine builds it from
// the scene; a backend only has to draw it, so the window and the headless
// screenshot share one picture of the frame.

// Pictures and fonts are referred to by index into tables that live as long
// as the scene's assets; a backend loads each file on first use.
struct AssetTables {
  std::vector<std::string> picturePaths;  // absolute paths (.svg or .png)
  std::vector<std::string> fontPaths;     // absolute paths (.ttf / .otf)
};

// A textured (or, with picture -1, solid) rectangle rotated about its centre.
struct DrawQuad {
  int picture = -1;
  Vec2 center;             // canvas px
  Vec2 size;               // canvas px, before rotation; negative x mirrors
  float degrees = 0;       // counter-clockwise as seen on screen
  Color tint;
};

enum class TextAlign { Left, Center, Right };

// A text laid out in a box: wrapped at the box width when it is positive,
// '\n' breaks lines, lines stacked and centred vertically on the box.
struct DrawText {
  std::string text;
  int font = 0;
  float pixelSize = 32;    // glyph size before `scale`
  Vec2 center;             // canvas px, centre of the box
  Vec2 box;                // canvas px; 0 width = no wrapping
  TextAlign align = TextAlign::Center;
  Color color;
  float scale = 1;         // uniform scale of the whole text about `center`
  Color outline{0, 0, 0, 0};  // alpha 0 = no outline
  float outlinePx = 0;
};

using DrawCommand = std::variant<DrawQuad, DrawText>;

struct DrawList {
  const AssetTables* assets = nullptr;
  Vec2 canvasSize{1280, 720};
  Color clearColor{0, 0, 0, 1};
  std::vector<DrawCommand> commands;
};

}  // namespace eng
