/*
 * Draws text as SVG polylines from a small table of glyphs. StrokeText looks up each character,
 * parses its strokes and scales the grid by height / 6. StrokeWidth works out the width from the
 * same spacing, so that a caller can centre or right-align a label before drawing it; the two must
 * change together.
 */
#include "StrokeFont.h"

#include <cstdio>
#include <string_view>

namespace balance {

namespace {

// Each glyph on a grid 4 wide and 6 high, y downwards: strokes as runs of
// points "x,y x,y ...", strokes apart by '|'.
struct Glyph {
  char c;
  std::string_view strokes;
};

constexpr Glyph kGlyphs[] = {
    {'0', "0,0 4,0 4,6 0,6 0,0|4,0 0,6"},
    {'1', "1,1 2,0 2,6|1,6 3,6"},
    {'2', "0,0 4,0 4,3 0,3 0,6 4,6"},
    {'3', "0,0 4,0 4,6 0,6|1,3 4,3"},
    {'4', "0,0 0,3 4,3|4,0 4,6"},
    {'5', "4,0 0,0 0,3 4,3 4,6 0,6"},
    {'6', "4,0 0,0 0,6 4,6 4,3 0,3"},
    {'7', "0,0 4,0 4,6"},
    {'8', "0,0 4,0 4,6 0,6 0,0|0,3 4,3"},
    {'9', "4,3 0,3 0,0 4,0 4,6 0,6"},
    {'A', "0,6 0,1 1,0 3,0 4,1 4,6|0,3 4,3"},
    {'C', "4,0 0,0 0,6 4,6"},
    {'D', "0,0 3,0 4,1 4,5 3,6 0,6 0,0"},
    {'E', "4,0 0,0 0,6 4,6|0,3 3,3"},
    {'I', "2,0 2,6|1,0 3,0|1,6 3,6"},
    {'L', "0,0 0,6 4,6"},
    {'N', "0,6 0,0 4,6 4,0"},
    {'O', "0,0 4,0 4,6 0,6 0,0"},
    {'S', "4,0 0,0 0,3 4,3 4,6 0,6"},
    {'V', "0,0 2,6 4,0"},
    {'%', "0,6 4,0|0,0 1,0 1,1 0,1 0,0|3,5 4,5 4,6 3,6 3,5"},
};

// Grid units from one glyph to the next: 4 for the glyph and 2 for the gap.
constexpr double kAdvance = 6;

std::string_view StrokesOf(char c) {
  for (const Glyph& g : kGlyphs)
    if (g.c == c) return g.strokes;
  // A character without a glyph, such as a space, draws nothing but still takes up its advance.
  return {};
}

}  // namespace

// Leaves out the gap after the last glyph: "100" at height 12 is (3 * 6 - 2) * 2 = 32 wide.
double StrokeWidth(const std::string& text, double height) {
  return text.empty() ? 0 : (static_cast<double>(text.size()) * kAdvance - 2) * height / 6;
}

std::string StrokeText(const std::string& text, double x, double y, double height,
                       const std::string& colour) {
  const double unit = height / 6;
  std::string svg = "<g fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" +
                    std::to_string(unit * 0.9) +
                    "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
  for (size_t i = 0; i < text.size(); ++i) {
    const double left = x + static_cast<double>(i) * kAdvance * unit;
    std::string_view rest = StrokesOf(text[i]);
    while (!rest.empty()) {
      const size_t bar = rest.find('|');
      const std::string_view stroke = rest.substr(0, bar);
      rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
      std::string points;
      for (size_t at = 0; at < stroke.size();) {
        int gx = 0, gy = 0, used = 0;
        // %n tells how far the pair reached, and the next %d skips the space after it. A '|' or
        // the literal's closing null stops the last number of a stroke. At height 12, the point
        // 4,6 lands 8 right of and 12 below the glyph's corner.
        if (std::sscanf(stroke.data() + at, "%d,%d%n", &gx, &gy, &used) != 2) break;
        char point[48];
        std::snprintf(point, sizeof point, "%.1f,%.1f ", left + gx * unit, y + gy * unit);
        points += point;
        at += static_cast<size_t>(used);
      }
      svg += "<polyline points=\"" + points + "\"/>\n";
    }
  }
  return svg + "</g>\n";
}

}  // namespace balance
