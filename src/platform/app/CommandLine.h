#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct ScreenshotRequest {
  uint64_t frame = 0;
  std::string file;
};

// The orvane command line. Parsing never exits: the caller prints `error`.
struct CommandLine {
  bool headless = false;
  bool help = false;
  bool version = false;
  bool describeComponents = false;
  bool fullscreen = false;
  bool autoplay = false;
  bool humanPilot = false;  // --autoplay=human: the pilot flies with a person's timing
  // The human pilot's reaction time and the spread of its taps around it;
  // unset, the game's own.
  std::optional<uint32_t> pilotDelayMs;
  std::optional<uint32_t> pilotNoiseMs;
  bool offline = false;  // signed out of the game services
  std::optional<uint64_t> frames;
  std::optional<uint64_t> seed;
  std::optional<int> today;  // the UTC day of the year the game sees, 1..366
  std::string dataDir;
  std::string inputFile;
  std::string reportFile;
  std::string assetDir;
  std::string sceneFile = "scenes/main.json";
  std::string configUrl;  // empty: the game's own address
  std::vector<ScreenshotRequest> screenshots;
};

bool ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error);
std::string UsageText();

}  // namespace eng
