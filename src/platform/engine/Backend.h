#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/Controls.h"
#include "engine/DrawList.h"
#include "engine/Math.h"

namespace eng {

// What the operating system told us since the last poll.
struct PlatformEvent {
  enum class Kind { Tap, Key, FocusLost, FocusGained, Paused, Resumed, Quit, Answer };
  Kind kind = Kind::Tap;
  bool hasPoint = false;  // taps from a pointer carry a canvas position
  Vec2 point;             // canvas px, origin top-left, y down
  KeyPress key;           // of a Key: one the game answers to
  std::string answer;     // of an Answer: the label the player chose
};

// ShowDialog's answer when the dialog stays up beside the game and the
// player's choice comes later, as an Answer event.
constexpr int kDialogAnsweredLater = -2;

struct BackendOptions {
  std::string windowTitle = "Orvane";
  Vec2 canvasSize{1280, 720};
  bool startFullscreen = false;
};

// The seam between the game's engine and the machine. The window backend
// paces real time; the headless one runs flat out and never opens a device.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool HasWindow() const = 0;

  // Returns how many game frames are due now. The window backend sleeps until
  // at least one is due (or returns 0 while minimised, after a short sleep);
  // the headless backend always returns 1 at once.
  virtual int WaitForGameFrames() = 0;
  virtual void PollEvents(std::vector<PlatformEvent>& out) = 0;
  virtual void Present(const DrawList& frame) = 0;
  // Between a window and the whole screen; nothing without a window.
  virtual void ToggleFullscreen() = 0;
  // Draws `frame` offscreen at canvas size and writes it as a PNG.
  virtual bool SaveScreenshot(const DrawList& frame, const std::string& pngPath,
                              std::string& error) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  // A native modal dialog; returns the index of the chosen button, -1, or
  // kDialogAnsweredLater.
  virtual int ShowDialog(const std::string& title, const std::string& message,
                         const std::vector<std::string>& buttons) = 0;
  virtual AudioDevice& Audio() = 0;

  // Turns the frame loop until `turn` says the run is over, then returns
  // what `finish` does. A browser turns it once per animation frame instead:
  // the call gives the page back at once and never comes back to its caller.
  virtual int RunLoop(const std::function<bool()>& turn, const std::function<int()>& finish) {
    while (turn()) {
    }
    return finish();
  }
};

std::unique_ptr<Backend> MakeWindowBackend(const BackendOptions& options, std::string& error);
std::unique_ptr<Backend> MakeHeadlessBackend(const BackendOptions& options, std::string& error);

// The per-user folder for saved data ("" when the platform has none).
std::string DefaultDataFolder();

}  // namespace eng
