#pragma once

#include <cstdint>
#include <functional>

#include "engine/DrawList.h"
#include "engine/ReportLine.h"
#include "engine/Scene.h"

namespace eng {

// How the command line asks the pilot to fly.
struct PilotSettings {
  // A person's timing instead of the pilot's own perfect one.
  bool human = false;
  uint32_t reactionMs = 220;
  uint32_t noiseMs = 60;  // taps stray up to this far either way
  // For the human pilot's own chance, apart from the game's.
  uint64_t seed = 1;
};

// What a game adds to the engine's frame loop.
struct GameHooks {
  // Registers the game's component types before the scene is read.
  std::function<void()> registerComponents;
  // Adds the game's fields to one frame's report line.
  std::function<void(Scene&, ReportObject)> reportFrame;
  // With --autoplay, before the first frame: how the pilot is to fly.
  std::function<void(const PilotSettings&)> preparePilot;
  // With --autoplay: may add taps to the frame about to run.
  std::function<void(Scene&, FrameInput&)> autopilot;
};

// Runs the orvane executable: parses the command line, opens the backend,
// loads the scene and plays it. Returns the process exit code.
int RunApp(int argc, const char* const* argv, const GameHooks& hooks);

// The picture of the scene's current frame.
void BuildDrawList(const Scene& scene, DrawList& out);

}  // namespace eng
