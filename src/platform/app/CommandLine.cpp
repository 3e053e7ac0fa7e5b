/*
 * Turns the program's arguments into a CommandLine record and builds the usage text, both from the
 * one table kOptions. ParseCommandLine looks each argument up with Find, fetches a value if the
 * table row asks for one, and passes it to the row's apply function, which checks and stores it.
 * An apply function that refuses a value leaves its wording in `expected`, from which the error
 * message is made. Options are judged one at a time here; conflicts between them are left to the
 * caller.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/Controls.h"

namespace eng {

namespace {

// Reads `value` into the command line; false with what the option expects.
using Apply = bool (*)(CommandLine& out, const std::string& value, std::string& expected);

// One option: the parser and the usage text both read this table.
struct Option {
  std::string_view name;
  // Also decides the parsing: a row with text here consumes the next argument as its value.
  std::string_view value;  // what follows the name in the usage, "" for a switch
  std::string_view help;
  Apply apply;
  std::string_view alias = {};
};

// Accepts decimal digits only, and the whole text must be used up: "12x" fails because reading
// stops before the end, "-5" because the target is unsigned, and a number beyond 64 bits because
// from_chars reports it as out of range.
bool ParseWhole(const std::string& text, uint64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

// The member to set is a template argument, so each flag gets a plain function of type Apply that
// the constexpr table can point to.
template <bool CommandLine::*flag>
bool Switch(CommandLine& out, const std::string&, std::string&) {
  out.*flag = true;
  return true;
}

// Stores the value unchecked, so an empty one passes and leaves the field as if a default-empty
// option had not been given.
template <std::string CommandLine::*text>
bool Text(CommandLine& out, const std::string& value, std::string&) {
  out.*text = value;
  return true;
}

bool Frames(CommandLine& out, const std::string& value, std::string& expected) {
  uint64_t n = 0;
  // Set before the check, since the parser reads it only after a false return.
  expected = "a whole number of 1 or more";
  if (!ParseWhole(value, n) || n == 0) return false;
  out.frames = n;
  return true;
}

// Unlike a frame count, a seed of 0 is accepted.
bool Seed(CommandLine& out, const std::string& value, std::string& expected) {
  uint64_t n = 0;
  expected = "a whole number";
  if (!ParseWhole(value, n)) return false;
  out.seed = n;
  return true;
}

bool Today(CommandLine& out, const std::string& value, std::string& expected) {
  uint64_t n = 0;
  expected = "a day of the year from 1 to 366";
  // The range is checked on the 64-bit number, before the cast to int could cut it short.
  if (!ParseWhole(value, n) || n < 1 || n > 366) return false;
  out.today = static_cast<int>(n);
  return true;
}

// kMost bounds the value before it is narrowed to 32 bits, and also appears in the message: with
// 2000, "2000" is stored and "2001" refused.
template <std::optional<uint32_t> CommandLine::*ms, uint64_t kMost>
bool Milliseconds(CommandLine& out, const std::string& value, std::string& expected) {
  uint64_t n = 0;
  expected = "a whole number of milliseconds from 0 to " + std::to_string(kMost);
  if (!ParseWhole(value, n) || n > kMost) return false;
  out.*ms = static_cast<uint32_t>(n);
  return true;
}

// Turns on autoplay as well, so this option works without a separate --autoplay.
bool HumanPilot(CommandLine& out, const std::string&, std::string&) {
  out.autoplay = true;
  out.humanPilot = true;
  return true;
}

bool Screenshot(CommandLine& out, const std::string& value, std::string& expected) {
  expected = "FRAME:FILE.png with FRAME 1 or more";
  // The first colon splits the value, so the file name may hold more of them: "12:C:/a.png" gives
  // frame 12 and file "C:/a.png".
  const auto colon = value.find(':');
  ScreenshotRequest shot;
  // Game frames count from 1, as in the input script.
  if (colon == std::string::npos || !ParseWhole(value.substr(0, colon), shot.frame) || shot.frame == 0 ||
      colon + 1 >= value.size())
    return false;
  shot.file = value.substr(colon + 1);
  out.screenshots.push_back(shot);
  return true;
}

// Row order is the order of the usage text. "--autoplay=human" is a row of its own because names
// are compared whole; the parser does not split at '='.
constexpr Option kOptions[] = {
    {"--headless", "", "run without a window, sound or pacing", Switch<&CommandLine::headless>},
    {"--frames", "N", "stop after N game frames (1 or more)", Frames},
    {"--seed", "N", "seed of the random generator", Seed},
    {"--today", "DAY", "play as if today were DAY of the year (UTC, 1 to 366)", Today},
    {"--data-dir", "DIR", "where saved progress lives (default: the per-user data folder)",
     Text<&CommandLine::dataDir>},
    {"--input", "FILE", "scripted input: one 'FRAME event' per line", Text<&CommandLine::inputFile>},
    {"--report", "FILE", "write one JSON line per game frame", Text<&CommandLine::reportFile>},
    {"--screenshot", "FRAME:FILE.png", "save a picture of that frame (may repeat)", Screenshot},
    {"--autoplay", "", "let the pilot fly", Switch<&CommandLine::autoplay>},
    {"--autoplay=human", "", "let the pilot fly with a person's reaction time and unsteady taps",
     HumanPilot},
    {"--pilot-delay", "MS", "the human pilot's reaction time (default 220)",
     Milliseconds<&CommandLine::pilotDelayMs, 2000>},
    {"--pilot-noise", "MS", "how far its taps stray either way from that (default 60)",
     Milliseconds<&CommandLine::pilotNoiseMs, 1000>},
    {"--offline", "", "play signed out: no leaderboards", Switch<&CommandLine::offline>},
    {"--assets", "DIR", "the asset folder (default: the one built in)", Text<&CommandLine::assetDir>},
    {"--scene", "FILE", "the scene file inside the asset folder", Text<&CommandLine::sceneFile>},
    {"--fullscreen", "", "start in fullscreen", Switch<&CommandLine::fullscreen>},
    {"--config-url", "URL", "read the remote game configuration from URL", Text<&CommandLine::configUrl>},
    {"--describe-components", "", "list every component of the scene files with its fields, and stop",
     Switch<&CommandLine::describeComponents>},
    {"--help", "", "show this and stop", Switch<&CommandLine::help>, "-h"},
    {"--version", "", "show the version and stop", Switch<&CommandLine::version>},
};

// Returns null for an unknown argument. The test for an empty alias keeps an empty argument from
// matching the first row that has none.
const Option* Find(std::string_view arg) {
  for (const Option& o : kOptions)
    if (arg == o.name || (!o.alias.empty() && arg == o.alias)) return &o;
  return nullptr;
}

}  // namespace

std::string UsageText() {
  constexpr size_t kHelpColumn = 25;
  std::string text = "usage: orvane [options]\n";
  for (const Option& o : kOptions) {
    std::string left = "  ";
    left.append(o.name);
    if (!o.value.empty()) left.append(" ").append(o.value);
    if (!o.alias.empty()) left.append(", ").append(o.alias);
    // Pads to column 25 but leaves at least two spaces: "  --seed N" grows from 10 characters to
    // 25, while "  --screenshot FRAME:FILE.png" has 29 and becomes 31, pushing its help text to
    // the right.
    left.resize(std::max(left.size() + 2, kHelpColumn), ' ');
    text += left + std::string(o.help) + "\n";
  }
  text +=
      "Controls:\n"
      "  flap                   tap, click, Space, Up, W, or a gamepad's A\n"
      "  pause                  Escape, P, a gamepad's Start, or the button in the\n"
      "                         top right corner; leaving the window pauses too\n"
      "  menus                  arrow keys or the d-pad move between the buttons;\n"
      "                         Return, Space or A presses the one that glows, and\n"
      "                         taps where a screen has none\n"
      "  fullscreen             F11 or Alt+Enter\n"
      "  quit                   Ctrl+Q, or close the window\n"
      "Input lines (--input), one 'FRAME event' each, '#' starts a comment:\n"
      "  tap | press HANDLER | key NAME | pad NAME | focus lost|gained | pause | resume\n"
      "  | answer BUTTON | pilot off|on | quit\n"
      "  key NAME: a key by SDL's name, one of\n";
  text += "    " + KnownKeyNames(false) + "\n";
  text += "  pad NAME: a gamepad button by SDL's name, one of\n";
  text += "    " + KnownKeyNames(true) + "\n";
  text +=
      "  Both act as the real key or button would. pause and resume are the window\n"
      "  being minimised and restored: a run pauses and waits for the player, as it\n"
      "  does when focus is lost.\n"
      "Exit status: 0 when the run went as asked; 1 when an output failed while it\n"
      "ran; 2 when it could not start (a fault in the command line or the data).\n";
  return text;
}

// Options apply in the order given, so a repeated one overwrites the earlier value, except
// --screenshot, which adds to a list. On false, `out` keeps what was read before the fault.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error) {
  // Starts at 1 because argv[0] is the program's name.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const Option* option = Find(arg);
    if (!option) {
      error = "unknown option '" + arg + "' (see --help)";
      return false;
    }
    std::string value;
    if (!option->value.empty()) {
      if (i + 1 >= argc) {
        error = "option " + arg + " needs a value";
        return false;
      }
      // The next argument is taken whatever it looks like: "--report --help" names a report file
      // "--help". Advancing i keeps the loop from reading it again as an option.
      value = argv[++i];
    }
    std::string expected;
    if (!option->apply(out, value, expected)) {
      error = "option " + arg + " expects " + expected + ", not '" + value + "'";
      return false;
    }
  }
  return true;
}

}  // namespace eng
