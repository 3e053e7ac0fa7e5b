#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/FrameReport.h"
#include "app/InputScript.h"
#include "app/Screenshots.h"
#include "app/Session.h"

namespace eng {

// Plays the loaded scene: takes the platform's events, replays the input
// script, lets the pilot tap, steps the scene once per due game frame and
// writes the report and screenshots, until a quit or --frames.
class FrameLoop {
 public:
  FrameLoop(Session& session, const CommandLine& cli, const InputScript& script, const GameHooks& hooks,
            FrameReport& report, Screenshots& screenshots);

  // One pass of the loop: the events, the game frames now due, a present.
  // False once the run is over: a quit, --frames, or an output that could
  // not be written (then `error` says why).
  bool Turn(std::string& error);
  // The last game frame that ran.
  uint64_t frame() const { return frame_; }

 private:
  void TakePlatformEvents();
  // A frame's input: the taps held since the last frame, then the script's
  // events of that frame.
  FrameInput InputOf(uint64_t frame);
  void TakeKey(const KeyPress& key, FrameInput& input);
  bool RunGameFrame(std::string& error);

  Session& s_;
  const CommandLine& cli_;
  const InputScript& script_;
  const GameHooks& hooks_;
  FrameReport& report_;
  Screenshots& screenshots_;
  DrawList picture_;
  FrameInput pending_;  // taps that arrived while no game frame was due
  std::vector<PlatformEvent> events_;
  uint64_t frame_ = 0;
  bool running_ = true;
  bool drawn_ = false;  // picture_ holds a drawing of the scene
  // --autoplay hands the hero to the pilot; the input script can take him
  // back or hand him over at any frame.
  bool piloting_;
};

}  // namespace eng
