#include <memory>
#include <string>
#include <vector>

#include "canvas/OffscreenCanvas.h"
#include "engine/Backend.h"

namespace eng {
namespace {

// For tests, CI and scripted runs: no window, no sound, no waiting. Frames are
// only ever drawn when a screenshot asks for one.
class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend() : audio_(MakeSilentAudioDevice()) {}

  bool HasWindow() const override { return false; }
  int WaitForGameFrames() override { return 1; }
  void PollEvents(std::vector<PlatformEvent>&) override {}
  void Present(const DrawList&) override {}
  void ToggleFullscreen() override {}
  bool SaveScreenshot(const DrawList& frame, const std::string& pngPath, std::string& error) override {
    return canvas_.SavePng(frame, pngPath, error);
  }
  void OpenUrl(const std::string&) override {}
  int ShowDialog(const std::string&, const std::string&, const std::vector<std::string>&) override { return -1; }
  AudioDevice& Audio() override { return *audio_; }

 private:
  std::unique_ptr<AudioDevice> audio_;
  OffscreenCanvas canvas_;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend(const BackendOptions&, std::string&) {
  return std::make_unique<HeadlessBackend>();
}

}  // namespace eng
