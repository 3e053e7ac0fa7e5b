#include "app/FrameLoop.h"

#include <utility>

namespace eng {

FrameLoop::FrameLoop(Session& session, const CommandLine& cli, const InputScript& script,
                     const GameHooks& hooks, FrameReport& report, Screenshots& screenshots)
    : s_(session),
      cli_(cli),
      script_(script),
      hooks_(hooks),
      report_(report),
      screenshots_(screenshots),
      piloting_(cli.autoplay) {}

bool FrameLoop::Turn(std::string& error) {
  Backend& backend = *s_.backend;
  const int due = backend.WaitForGameFrames();
  TakePlatformEvents();
  for (int i = 0; i < due && running_; ++i)
    if (!RunGameFrame(error)) return running_ = false;
  backend.Audio().Feed();
  if (!backend.HasWindow()) return running_;
  // With no game frame due (vsync pacing a fast display) the scene has not
  // changed: the same drawing is shown again.
  if (due > 0 || !drawn_) BuildDrawList(*s_.scene, picture_);
  drawn_ = true;
  backend.Present(picture_);
  return running_;
}

void FrameLoop::TakePlatformEvents() {
  Scene& scene = *s_.scene;
  events_.clear();
  s_.backend->PollEvents(events_);
  for (const PlatformEvent& e : events_) {
    switch (e.kind) {
      case PlatformEvent::Kind::Quit: running_ = false; break;
      case PlatformEvent::Kind::Tap:
        ++pending_.taps;
        if (e.hasPoint) pending_.tapPoints.push_back(e.point);
        break;
      case PlatformEvent::Kind::Key: TakeKey(e.key, pending_); break;
      case PlatformEvent::Kind::FocusLost: scene.BroadcastFocus(false); break;
      case PlatformEvent::Kind::FocusGained: scene.BroadcastFocus(true); break;
      case PlatformEvent::Kind::Paused: scene.BroadcastPause(true); break;
      case PlatformEvent::Kind::Resumed: scene.BroadcastPause(false); break;
      case PlatformEvent::Kind::Answer: s_.dialogs->Answer(e.answer); break;
    }
  }
}

// Scripted and real keys take the same way: the window's own keys act on the
// window at once, the game's wait for its next frame.
void FrameLoop::TakeKey(const KeyPress& key, FrameInput& input) {
  if (ControlOf(key) == Control::Fullscreen)
    s_.backend->ToggleFullscreen();
  else
    input.keys.push_back(key);
}

FrameInput FrameLoop::InputOf(uint64_t frame) {
  Scene& scene = *s_.scene;
  FrameInput input = std::exchange(pending_, FrameInput{});
  for (const ScriptEvent& e : script_.EventsAt(frame)) {
    switch (e.kind) {
      case ScriptEvent::Kind::Tap: ++input.taps; break;
      case ScriptEvent::Kind::Press: input.presses.push_back(e.argument); break;
      case ScriptEvent::Kind::Key: TakeKey({e.argument, false}, input); break;
      case ScriptEvent::Kind::Pad: TakeKey({e.argument, true}, input); break;
      case ScriptEvent::Kind::FocusLost: scene.BroadcastFocus(false); break;
      case ScriptEvent::Kind::FocusGained: scene.BroadcastFocus(true); break;
      case ScriptEvent::Kind::Pause: scene.BroadcastPause(true); break;
      case ScriptEvent::Kind::Resume: scene.BroadcastPause(false); break;
      case ScriptEvent::Kind::Answer: s_.dialogs->Answer(e.argument); break;
      case ScriptEvent::Kind::Quit: running_ = false; break;
      case ScriptEvent::Kind::PilotOff: piloting_ = false; break;
      case ScriptEvent::Kind::PilotOn: piloting_ = true; break;
    }
  }
  return input;
}

bool FrameLoop::RunGameFrame(std::string& error) {
  Scene& scene = *s_.scene;
  const uint64_t frame = frame_ + 1;
  FrameInput input = InputOf(frame);
  // A scripted quit ends the run before its frame.
  if (!running_) return true;
  frame_ = frame;
  // The pilot sits still while the game is paused, as a player's hands would.
  if (piloting_ && hooks_.autopilot && !scene.paused()) hooks_.autopilot(scene, input);
  s_.http->Poll();
  s_.gameServices->Poll();
  scene.Step(input);
  if (!report_.Write(frame_, scene, s_.gameServices->Bests(), hooks_, error)) return false;
  if (!screenshots_.TakeDue(frame_, scene, *s_.backend, picture_, error)) return false;
  if (cli_.frames && frame_ >= *cli_.frames) running_ = false;
  return true;
}

}  // namespace eng
