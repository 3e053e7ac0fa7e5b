#pragma once

#include <string>

namespace balance {

// Capitals, digits, space and '%' drawn as strokes, since the SVG renderer
// the game uses draws no text. (x, y) is the top left; `height` the capitals'.
std::string StrokeText(const std::string& text, double x, double y, double height,
                       const std::string& colour);
double StrokeWidth(const std::string& text, double height);

}  // namespace balance
