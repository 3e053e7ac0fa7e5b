#include "app/CommandLine.h"

#include <charconv>

namespace eng {

namespace {

bool ParseCount(const std::string& text, uint64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::string UsageText() {
  return "usage: orvane [options]\n"
         "  --headless             run without a window, sound or pacing\n"
         "  --frames N             stop after N game frames\n"
         "  --seed N               seed of the random generator\n"
         "  --data-dir DIR         where saved progress lives (default: the per-user data folder)\n"
         "  --input FILE           scripted input: one 'FRAME event' per line\n"
         "  --report FILE          write one JSON line per game frame\n"
         "  --screenshot FRAME:FILE.png  save a picture of that frame (may repeat)\n"
         "  --autoplay             let the pilot fly\n"
         "  --offline              play signed out: no leaderboards\n"
         "  --assets DIR           the asset folder (default: the one built in)\n"
         "  --scene FILE           the scene file inside the asset folder\n"
         "  --fullscreen           start in fullscreen\n"
         "  --config-url URL       read the remote game configuration from URL\n"
         "  --help, --version\n";
}

bool ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        error = "option " + arg + " needs a value";
        return false;
      }
      into = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      out.help = true;
    } else if (arg == "--version") {
      out.version = true;
    } else if (arg == "--fullscreen") {
      out.fullscreen = true;
    } else if (arg == "--autoplay") {
      out.autoplay = true;
    } else if (arg == "--offline") {
      out.offline = true;
    } else if (arg == "--frames" || arg == "--seed") {
      uint64_t n = 0;
      if (!value(v)) return false;
      if (!ParseCount(v, n)) {
        error = "option " + arg + " expects a whole number, not '" + v + "'";
        return false;
      }
      (arg == "--frames" ? out.frames : out.seed) = n;
    } else if (arg == "--data-dir") {
      if (!value(out.dataDir)) return false;
    } else if (arg == "--input") {
      if (!value(out.inputFile)) return false;
    } else if (arg == "--report") {
      if (!value(out.reportFile)) return false;
    } else if (arg == "--assets") {
      if (!value(out.assetDir)) return false;
    } else if (arg == "--scene") {
      if (!value(out.sceneFile)) return false;
    } else if (arg == "--config-url") {
      if (!value(out.configUrl)) return false;
    } else if (arg == "--screenshot") {
      if (!value(v)) return false;
      const auto colon = v.find(':');
      ScreenshotRequest shot;
      // Game frames count from 1, as in the input script.
      if (colon == std::string::npos || !ParseCount(v.substr(0, colon), shot.frame) || shot.frame == 0 ||
          colon + 1 >= v.size()) {
        error = "option --screenshot expects FRAME:FILE.png with FRAME 1 or more, not '" + v + "'";
        return false;
      }
      shot.file = v.substr(colon + 1);
      out.screenshots.push_back(shot);
    } else {
      error = "unknown option '" + arg + "' (see --help)";
      return false;
    }
  }
  return true;
}

}  // namespace eng
