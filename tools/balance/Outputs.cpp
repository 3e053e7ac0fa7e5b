/*
 * Turns the summaries of all levels into three texts: an aligned table for the terminal, a CSV and
 * an SVG survival chart. Table and Csv share the small formatters, in which "-" stands for a
 * missing value. SurvivalChart maps seconds and shares to canvas coordinates and takes its labels
 * from StrokeText. The functions return their text and leave the writing to the caller.
 */
#include "Outputs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "StrokeFont.h"

namespace balance {

namespace {

std::string Fixed(std::optional<double> v, int decimals) {
  if (!v) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, *v);
  return text;
}

// Stages come in the sorted order of the map. The table's separators give "A 3, B 1", the CSV's
// give "A:3;B:1", which puts no comma of its own into a cell.
std::string Deaths(const Summary& s, const char* between, const char* count) {
  std::string text;
  for (const auto& [stage, n] : s.deathsByStage) {
    if (!text.empty()) text += between;
    text += stage + count + std::to_string(n);
  }
  return text;
}

std::string Finished(const Summary& s) {
  return s.endless ? "-" : Fixed(100 * s.finishedShare, 0) + " %";
}

// Returning early for text that fills the column also keeps the subtraction below from wrapping
// round, as size_t has no negative values.
std::string Pad(std::string text, size_t width, bool right) {
  if (text.size() >= width) return text;
  const std::string room(width - text.size(), ' ');
  return right ? room + text : text + room;
}

}  // namespace

std::string Table(const std::vector<Summary>& rows) {
  struct Column {
    const char* title;
    bool right;
    // A plain function pointer is enough, since the lambdas below capture nothing and so can stand
    // in one list with Finished.
    std::string (*cell)(const Summary&);
  };
  static const Column kColumns[] = {
      {"level", false, [](const Summary& s) { return s.name; }},
      {"runs", true, [](const Summary& s) { return std::to_string(s.runs); }},
      {"finished", true, Finished},
      {"first hit s", true, [](const Summary& s) { return Fixed(s.medianFirstHit, 1); }},
      {"death s", true, [](const Summary& s) { return Fixed(s.medianDeath, 1); }},
      {"earliest death s", true, [](const Summary& s) { return Fixed(s.earliestDeath, 1); }},
      {"score median", true, [](const Summary& s) { return Fixed(s.medianScore, 0); }},
      {"score p90", true, [](const Summary& s) { return Fixed(s.p90Score, 0); }},
      {"deaths by stage", false, [](const Summary& s) { return Deaths(s, ", ", " "); }},
  };
  // Each column is as wide as its title or its longest cell, so all cells are formatted once here
  // before the first line can be built.
  std::vector<size_t> widths;
  for (const Column& c : kColumns) {
    size_t w = std::string(c.title).size();
    for (const Summary& s : rows) w = std::max(w, c.cell(s).size());
    widths.push_back(w);
  }
  std::string text;
  // Takes a function from column index to text, so that the titles and the rows get the same
  // padding.
  const auto line = [&](auto cellOf) {
    std::string out;
    for (size_t i = 0; i < std::size(kColumns); ++i) {
      if (i) out += "  ";
      out += Pad(cellOf(i), widths[i], kColumns[i].right);
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    text += out + "\n";
  };
  line([&](size_t i) { return std::string(kColumns[i].title); });
  for (const Summary& s : rows) line([&](size_t i) { return kColumns[i].cell(s); });
  return text;
}

std::string Csv(const std::vector<Summary>& rows) {
  std::string text =
      "level,runs,finished_share,median_first_hit_s,median_death_s,earliest_death_s,median_score,"
      "p90_score,deaths_by_stage\n";
  // Compares the whole text, so a negative number such as "-1" would be kept and just the lone
  // dash is blanked.
  const auto blank = [](std::string v) { return v == "-" ? std::string() : v; };
  for (const Summary& s : rows) {
    // The share stays a fraction here: 0.5 is written as 0.50, where the table shows 50 %.
    text += s.name + "," + std::to_string(s.runs) + "," +
            (s.endless ? "" : Fixed(s.finishedShare, 2)) + "," + blank(Fixed(s.medianFirstHit, 1)) +
            "," + blank(Fixed(s.medianDeath, 1)) + "," + blank(Fixed(s.earliestDeath, 1)) + "," +
            blank(Fixed(s.medianScore, 0)) + "," + blank(Fixed(s.p90Score, 0)) + "," +
            Deaths(s, ";", ":") + "\n";
  }
  return text;
}

namespace {

constexpr double kWidth = 960, kHeight = 540;
// The edges of the plot area on the canvas. The 200 units to the right of it hold the key.
constexpr double kLeft = 90, kRight = 760, kTop = 40, kBottom = 470;
// The game's sky and gold, and a line colour per level.
constexpr const char* kSky = "#1F2A44";
constexpr const char* kInk = "#FFF2C4";
constexpr const char* kGrid = "#3A4A6A";
constexpr const char* kLineColours[] = {"#FFE15A", "#FF7A22", "#D8F0A0", "#4E9E50",
                                        "#7AC8FF", "#E07AD8", "#FFFFFF"};

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

}  // namespace

std::string SurvivalChart(const std::vector<Summary>& rows) {
  // Starts at 1 so that longest - 1 below is 0, and does not wrap round, when there are no rows or
  // no curve has points.
  size_t longest = 1;
  for (const Summary& s : rows) longest = std::max(longest, s.survival.size());
  const double step = longest > 240 ? 60 : 30;
  // A curve has one entry per whole second from 0, so its last second is the size less one. With
  // 201 entries the step is 30 and 200 s rounds up to a span of 210; with 301 the step is 60 and
  // the span 300. The span is at least one step, so x never divides by zero.
  const double span = std::max(step, std::ceil(static_cast<double>(longest - 1) / step) * step);
  const auto x = [&](double seconds) { return kLeft + (kRight - kLeft) * seconds / span; };
  // SVG counts y downwards, so a share of 1 lies at 40, a half at 255 and 0 at 470.
  const auto y = [&](double share) { return kBottom - (kBottom - kTop) * share; };

  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(kWidth) +
                    "\" height=\"" + Number(kHeight) + "\" viewBox=\"0 0 " + Number(kWidth) + " " +
                    Number(kHeight) + "\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"" + std::string(kSky) + "\"/>\n";
  const auto rule = [&](double x1, double y1, double x2, double y2, const char* colour,
                        double width) {
    svg += "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) +
           "\" y2=\"" + Number(y2) + "\" stroke=\"" + colour + "\" stroke-width=\"" +
           Number(width) + "\"/>\n";
  };
  constexpr double kLabel = 12;
  // The labels are right-aligned: taking off its own width makes each one end 12 units left of the
  // axis.
  for (int percent = 0; percent <= 100; percent += 25) {
    const double at = y(percent / 100.0);
    rule(kLeft, at, kRight, at, kGrid, 1);
    const std::string label = std::to_string(percent);
    svg +=
        StrokeText(label, kLeft - 12 - StrokeWidth(label, kLabel), at - kLabel / 2, kLabel, kInk);
  }
  // Step and span are whole numbers, which a double adds up exactly, so the last line falls on the
  // right edge.
  for (double t = 0; t <= span; t += step) {
    rule(x(t), kTop, x(t), kBottom, kGrid, 1);
    const std::string label = std::to_string(static_cast<int>(t));
    svg += StrokeText(label, x(t) - StrokeWidth(label, kLabel) / 2, kBottom + 12, kLabel, kInk);
  }
  rule(kLeft, kBottom, kRight, kBottom, kInk, 2);
  rule(kLeft, kTop, kLeft, kBottom, kInk, 2);
  svg += StrokeText("SECONDS", (kLeft + kRight) / 2 - StrokeWidth("SECONDS", kLabel) / 2,
                    kBottom + 38, kLabel, kInk);
  svg += StrokeText("ALIVE %", 14, kTop - 26, kLabel, kInk);

  for (size_t i = 0; i < rows.size(); ++i) {
    const Summary& s = rows[i];
    // Colours start again from the first after seven rows.
    const char* colour = kLineColours[i % std::size(kLineColours)];
    std::string points;
    // Steps, as the share only changes at a death.
    for (size_t t = 0; t < s.survival.size(); ++t) {
      // Each second after the first adds two points, the old share at the new time and then the
      // new share. That draws a flat piece and a vertical drop instead of a slope.
      if (t) points += Number(x(static_cast<double>(t))) + "," + Number(y(s.survival[t - 1])) + " ";
      points += Number(x(static_cast<double>(t))) + "," + Number(y(s.survival[t])) + " ";
    }
    svg += "<polyline fill=\"none\" stroke=\"" + std::string(colour) +
           "\" stroke-width=\"3\" stroke-linejoin=\"round\" points=\"" + points + "\"/>\n";
    // Key entries are 30 units apart: the first at 50, the second at 80.
    const double keyY = kTop + 10 + 30 * static_cast<double>(i);
    rule(kRight + 30, keyY, kRight + 60, keyY, colour, 3);
    // Arcade rows are named by number, so "1" becomes "LEVEL 1". New words here need their letters
    // in the stroke font, which leaves a gap for a character it lacks.
    const std::string key = s.endless ? s.name : "LEVEL " + s.name;
    svg += StrokeText(key, kRight + 70, keyY - kLabel / 2, kLabel, colour);
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace balance
