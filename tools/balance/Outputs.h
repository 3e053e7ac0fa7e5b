#pragma once

#include <string>
#include <vector>

#include "Summary.h"

namespace balance {

// The table as it is printed.
std::string Table(const std::vector<Summary>& rows);
// The same, one line per level, for a spreadsheet.
std::string Csv(const std::vector<Summary>& rows);
// Survival over time, one line per level, drawn so that the game's own SVG
// path (tools/svgpreview) renders it: no text elements, the labels are drawn
// in strokes.
std::string SurvivalChart(const std::vector<Summary>& rows);

}  // namespace balance
