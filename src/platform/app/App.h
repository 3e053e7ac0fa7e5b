#pragma once

#include <functional>

#include "engine/DrawList.h"
#include "engine/ReportLine.h"
#include "engine/Scene.h"

namespace eng {

// What a game adds to the engine's frame loop.
struct GameHooks {
  // Registers the game's component types before the scene is read.
  std::function<void()> registerComponents;
  // Adds the game's fields to one frame's report line.
  std::function<void(Scene&, ReportObject)> reportFrame;
  // With --autoplay: may add taps to the frame about to run.
  std::function<void(Scene&, FrameInput&)> autopilot;
};

// Runs the orvane executable: parses the command line, opens the backend,
// loads the scene and plays it. Returns the process exit code.
int RunApp(int argc, const char* const* argv, const GameHooks& hooks);

// The picture of the scene's current frame.
void BuildDrawList(const Scene& scene, DrawList& out);

}  // namespace eng
