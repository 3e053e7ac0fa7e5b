#include "web/BrowserBackend.h"

#include <emscripten.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/FramePacer.h"

namespace eng {
namespace {

// clang-format off
// The page's side of these lives in its script (page/orvane-page.js).
EM_JS(void, orvane_open_in_new_tab, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener");
});
EM_JS(void, orvane_show_page_dialog, (const char* title, const char* message, const char* labels), {
  Module.showDialog(UTF8ToString(title), UTF8ToString(message), UTF8ToString(labels).split("\n"));
});
// The label the player chose in the page's dialog since the last call, or null.
EM_JS(char*, orvane_take_page_answer, (), {
  const answer = Module.dialogAnswers.shift();
  return answer === undefined ? 0 : allocateUTF8(answer);
});
EM_JS(void, orvane_run_ended, (int exitCode), {
  if (Module.onRunEnded) Module.onRunEnded(exitCode);
});
// clang-format on

double NowSeconds() { return emscripten_get_now() / 1000.0; }

class BrowserBackend final : public Backend {
 public:
  explicit BrowserBackend(std::unique_ptr<Backend> canvas) : canvas_(std::move(canvas)) {}

  bool HasWindow() const override { return true; }

  // The browser calls once per display refresh, whatever its rate; the
  // pacer turns the time since into whole game frames, none on a refresh
  // that comes too soon. Never sleeps: the page would freeze.
  int WaitForGameFrames() override {
    const double now = NowSeconds();
    if (!started_) {
      pacer_.Start(now);
      started_ = true;
    }
    return pacer_.FramesDue(now);
  }

  void PollEvents(std::vector<PlatformEvent>& out) override {
    canvas_->PollEvents(out);
    while (char* label = orvane_take_page_answer()) {
      PlatformEvent answer;
      answer.kind = PlatformEvent::Kind::Answer;
      answer.answer = label;
      std::free(label);
      out.push_back(std::move(answer));
    }
  }

  void Present(const DrawList& frame) override { canvas_->Present(frame); }
  void ToggleFullscreen() override { canvas_->ToggleFullscreen(); }
  bool SaveScreenshot(const DrawList& frame, const std::string& pngPath,
                      std::string& error) override {
    return canvas_->SaveScreenshot(frame, pngPath, error);
  }
  AudioDevice& Audio() override { return canvas_->Audio(); }

  // The new page gets no hold on this one.
  void OpenUrl(const std::string& url) override { orvane_open_in_new_tab(url.c_str()); }

  // A modal box would stop the page; the page's dialog stays up over the
  // canvas and its answer comes back at a later poll.
  int ShowDialog(const std::string& title, const std::string& message,
                 const std::vector<std::string>& buttons) override {
    std::string labels;
    for (const std::string& b : buttons) labels += (labels.empty() ? "" : "\n") + b;
    orvane_show_page_dialog(title.c_str(), message.c_str(), labels.c_str());
    return kDialogAnsweredLater;
  }

  // Returns to the page at once. The loop's turns hold the run, which holds
  // this backend: they stay for as long as the page does.
  int RunLoop(const std::function<bool()>& turn, const std::function<int()>& finish) override {
    turn_ = turn;
    finish_ = finish;
    emscripten_set_main_loop_arg(&BrowserBackend::Pass, this, 0, 1);
    return 0;
  }

 private:
  static void Pass(void* self) {
    auto& backend = *static_cast<BrowserBackend*>(self);
    if (backend.turn_()) return;
    emscripten_cancel_main_loop();
    orvane_run_ended(backend.finish_());
  }

  std::unique_ptr<Backend> canvas_;
  FramePacer pacer_;
  bool started_ = false;
  std::function<bool()> turn_;
  std::function<int()> finish_;
};

}  // namespace

std::unique_ptr<Backend> MakeBrowserBackend(std::unique_ptr<Backend> canvas) {
  return std::make_unique<BrowserBackend>(std::move(canvas));
}

}  // namespace eng
