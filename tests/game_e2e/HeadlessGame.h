#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "testkit/ChildProcess.h"
#include "testkit/TempFolder.h"

namespace eng::testkit {

// One run of the real game without a window: its exit and its report, a
// JSON object per frame (index 0 is frame 1).
struct GameRun {
  ChildResult result;
  std::vector<nlohmann::json> frames;
};

// Plays the game's own scene for `frames` frames with the input `script`,
// keeping saved data in `folder`/data, on seed 11 unless `extra` names its
// own. The run never reaches the network.
inline GameRun PlayGame(const TempFolder& folder, const std::string& name, const std::string& script,
                        int frames, bool autoplay, std::vector<std::string> extra = {}) {
  const auto input = folder.Write(name + ".txt", script);
  const auto report = folder.path() / (name + ".jsonl");
  std::vector<std::string> args = {"--headless", "--assets", ORVANE_ASSET_DIR,
                                   "--data-dir", (folder.path() / "data").string(),
                                   "--frames", std::to_string(frames),
                                   // Nothing listens there.
                                   "--config-url", "http://127.0.0.1:9/ads.txt",
                                   "--input", input.string(), "--report", report.string()};
  if (autoplay) args.push_back("--autoplay");
  if (std::find(extra.begin(), extra.end(), "--seed") == extra.end()) args.insert(args.end(), {"--seed", "11"});
  args.insert(args.end(), extra.begin(), extra.end());
  GameRun run{RunChild(ORVANE_BINARY, args), {}};
  std::ifstream in(report);
  for (std::string line; std::getline(in, line);) run.frames.push_back(nlohmann::json::parse(line));
  return run;
}

// Saved progress as a returning player has it: the marker that tells a save
// from a fresh install, ENDLESS open, and `values` ("orvane.*" keys) on top.
inline void WriteSavedProgress(const TempFolder& folder, const nlohmann::json& values) {
  nlohmann::json record = {{"orvane.saveMarker", 1}, {"orvane.endlessUnlocked", 1}};
  record.update(values);
  folder.Write("data/prefs.json", nlohmann::json{{"format", 1}, {"values", record}}.dump());
}

// The first frame index at or after `from` that matches, or -1.
template <class Match>
int FirstFrame(const std::vector<nlohmann::json>& frames, Match match, int from = 0) {
  for (size_t i = static_cast<size_t>(from); i < frames.size(); ++i)
    if (match(frames[i])) return static_cast<int>(i);
  return -1;
}

inline int FirstFrameIn(const std::vector<nlohmann::json>& frames, const std::string& state,
                        int from = 0) {
  return FirstFrame(frames, [&](const nlohmann::json& f) { return f["gameState"] == state; }, from);
}

}  // namespace eng::testkit
