#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "audio/openal/OpenAlAudioDevice.h"
#include "canvas/FrameDrawer.h"
#include "canvas/Letterbox.h"
#include "canvas/OffscreenCanvas.h"
#include "canvas/SdlHandles.h"
#include "engine/Backend.h"
#include "sdl/InputMeaning.h"
#include "sdl/WindowPacing.h"
#include "sdl/WindowSystemSize.h"

namespace eng {
namespace {

// Sound goes through OpenAL, so SDL's audio stays off.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

// The canvas at its own size, or smaller when the desktop has less room.
SDL_Point InitialWindowSize(Vec2 canvasSize) {
  float fit = 1;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    fit = std::min({1.0f, 0.9f * usable.w / canvasSize.x, 0.9f * usable.h / canvasSize.y});
  }
  return {static_cast<int>(std::lround(canvasSize.x * fit)), static_cast<int>(std::lround(canvasSize.y * fit))};
}

// With no display SDL falls back to a driver that draws nowhere; running the
// game into it would look like a hang. Asking for one by name still works.
bool ShowsOnADisplay(const std::string& videoDriver) {
  if (videoDriver != "offscreen" && videoDriver != "dummy" && videoDriver != "evdev") return true;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked && videoDriver == asked;
}

// Pictures come and go in rasters of megabytes. glibc raises its threshold
// for giving such blocks their own mapping each time one is freed, so later
// ones land in the heap, which then keeps its high-water mark for the rest of
// the run. A fixed threshold returns every large block to the system; it
// stays above the few hundred kilobytes SDL takes and frees on every frame,
// which would otherwise be mapped and zeroed afresh each time.
void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}

// Rasters and texts come and go as screens change; what they leave freed in
// the middle of the heap stays resident until trimmed. Trimming every couple
// of seconds keeps the window's memory near what it uses, and hands a
// screenshot canvas's back at once. A frame that rasterised pictures or
// rendered texts is trimmed straight after: its working copies, freed in the
// middle of the heap or in the rasterising helpers' own, would otherwise stay
// resident under the next frames' new ones (a screen that opens over the
// flight, a title growing in).
constexpr int kPresentsBetweenTrims = 120;

void GiveFreedHeapBack() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

// OpenGL pays only with a graphics device behind it. Without one it is Mesa
// drawing on the CPU (llvmpipe): about 55 MB of LLVM loaded, and more CPU time
// than SDL's own software renderer for our flat 2D frames (measured at
// 1280x720 under Xvfb; see README's figures).
bool HasGraphicsDevice() {
#ifdef __linux__
  std::error_code ignored;
  return std::filesystem::exists("/dev/dri", ignored) || std::filesystem::exists("/dev/nvidiactl", ignored);
#else
  return true;
#endif
}

// A renderer asked for by name (SDL_RENDER_DRIVER) is taken as asked, so the
// two can be compared on any machine.
RendererPtr MakeRenderer(SDL_Window* window) {
  const bool named = SDL_getenv("SDL_RENDER_DRIVER") != nullptr;
  if (HasGraphicsDevice() || named) {
    const Uint32 flags = SDL_RENDERER_PRESENTVSYNC | (named ? 0 : SDL_RENDERER_ACCELERATED);
    RendererPtr accelerated(SDL_CreateRenderer(window, -1, flags));
    if (accelerated) return accelerated;
  }
  // SDL would otherwise open an OpenGL context of its own to decide how to
  // show the software renderer's pictures, loading the same libraries.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

PlatformEvent EventOf(PlatformEvent::Kind kind) {
  PlatformEvent event;
  event.kind = kind;
  return event;
}

class WindowBackend final : public Backend {
 public:
  WindowBackend() = default;
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  ~WindowBackend() override {
    controllers_.clear();
    drawer_.reset();
    renderer_.reset();
    window_.reset();
    if (sdlStarted_) SDL_QuitSubSystem(kSubsystems);
  }

  bool Open(const BackendOptions& options, std::string& error) {
    ReturnLargeBlocksToTheSystem();
    SDL_SetMainReady();
    if (SDL_InitSubSystem(kSubsystems) != 0) {
      error = std::string("cannot start SDL video: ") + SDL_GetError();
      return false;
    }
    sdlStarted_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string videoDriver = driver ? driver : "no";
    if (!ShowsOnADisplay(videoDriver)) {
      error = "no display to open a window on (SDL found only its \"" + videoDriver + "\" video driver)";
      return false;
    }
    canvasSize_ = options.canvasSize;

    // Opened as a window even for --fullscreen, so that leaving fullscreen has
    // a window to go back to and fullscreen comes about one way only.
    const SDL_Point size = InitialWindowSize(options.canvasSize);
    window_.reset(SDL_CreateWindow(options.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
      error = std::string("cannot open a window: ") + SDL_GetError();
      return false;
    }
    if (options.startFullscreen) EnterFullscreen();
    renderer_ = MakeRenderer(window_.get());
    if (!renderer_) {
      error = std::string("cannot draw into the window: ") + SDL_GetError();
      return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || SDL_strcmp(info.name, "software") == 0;
    pacing_ = std::make_unique<WindowPacing>(!software && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0);
    drawer_ = std::make_unique<FrameDrawer>(renderer_.get());

    std::string whyNot;
    audio_ = MakeOpenAlAudioDevice(whyNot);
    if (!whyNot.empty()) std::fprintf(stderr, "orvane: no audio device (%s); playing silently\n", whyNot.c_str());
    if (!audio_) audio_ = MakeSilentAudioDevice();
    return true;
  }

  bool HasWindow() const override { return true; }

  int WaitForGameFrames() override { return pacing_->WaitForGameFrames(minimised_); }

  void PollEvents(std::vector<PlatformEvent>& out) override {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, out);
  }

  void Present(const DrawList& frame) override {
    if (minimised_) return;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    canvasSize_ = frame.canvasSize;
    drawer_->Draw(frame, FitCanvas(frame.canvasSize, width, height));
    const double wall = WindowPacing::Now(), cpu = WindowPacing::ProcessCpuSeconds();
    SDL_RenderPresent(renderer_.get());
    pacing_->PresentTook(WindowPacing::Now() - wall, WindowPacing::ProcessCpuSeconds() - cpu);
    if (drawer_->madeTextures() || ++presentsSinceTrim_ >= kPresentsBetweenTrims) {
      presentsSinceTrim_ = 0;
      GiveFreedHeapBack();
    }
  }

  bool SaveScreenshot(const DrawList& frame, const std::string& pngPath, std::string& error) override {
    const bool saved = screenshots_.SavePng(frame, pngPath, error);
    screenshots_.Release();
    GiveFreedHeapBack();
    return saved;
  }

  void OpenUrl(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) != 0) std::fprintf(stderr, "orvane: cannot open %s: %s\n", url.c_str(), SDL_GetError());
  }

  int ShowDialog(const std::string& title, const std::string& message,
                 const std::vector<std::string>& buttons) override {
    std::vector<SDL_MessageBoxButtonData> choices;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const Uint32 flags = i == 0 ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
      choices.push_back({flags, static_cast<int>(i), buttons[i].c_str()});
    }
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 window_.get(),
                                 title.c_str(),
                                 message.c_str(),
                                 static_cast<int>(choices.size()),
                                 choices.data(),
                                 nullptr};
    // The game stands still while the box is up, and its sound with it: the
    // music, decoded as it plays, would run dry and then jump on afterwards.
    audio_->SetPaused(true);
    int chosen = -1;
    const bool shown = SDL_ShowMessageBox(&box, &chosen) == 0;
    audio_->SetPaused(minimised_);
    return shown ? chosen : -1;
  }

  AudioDevice& Audio() override { return *audio_; }

 private:
  void Handle(const SDL_Event& event, std::vector<PlatformEvent>& out) {
    switch (event.type) {
      case SDL_QUIT: out.push_back(EventOf(PlatformEvent::Kind::Quit)); return;
      case SDL_WINDOWEVENT: HandleWindow(event.window, out); return;
      case SDL_CONTROLLERDEVICEADDED: OpenController(event.cdevice.which); return;
      case SDL_CONTROLLERDEVICEREMOVED: controllers_.erase(event.cdevice.which); return;
      default: break;
    }
    switch (MeaningOf(event)) {
      case InputMeaning::Tap: out.push_back(TapFrom(event)); break;
      case InputMeaning::Key: {
        PlatformEvent key = EventOf(PlatformEvent::Kind::Key);
        key.key = KeyPressOf(event);
        out.push_back(std::move(key));
        break;
      }
      case InputMeaning::ToggleFullscreen: ToggleFullscreen(); break;
      case InputMeaning::Quit: out.push_back(EventOf(PlatformEvent::Kind::Quit)); break;
      case InputMeaning::Nothing: break;
    }
  }

  void HandleWindow(const SDL_WindowEvent& event, std::vector<PlatformEvent>& out) {
    switch (event.event) {
      case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(EventOf(PlatformEvent::Kind::FocusGained)); break;
      case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back(EventOf(PlatformEvent::Kind::FocusLost)); break;
      case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true, out); break;
      // Window managers differ in which of these follows un-minimising.
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        if (!(SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED)) SetMinimised(false, out);
        break;
      default: break;
    }
  }

  void SetMinimised(bool minimised, std::vector<PlatformEvent>& out) {
    if (minimised == minimised_) return;
    minimised_ = minimised;
    audio_->SetPaused(minimised);
    if (!minimised) pacing_->Restart();
    out.push_back(EventOf(minimised ? PlatformEvent::Kind::Paused : PlatformEvent::Kind::Resumed));
  }

  PlatformEvent TapFrom(const SDL_Event& event) const {
    PlatformEvent tap = EventOf(PlatformEvent::Kind::Tap);
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    std::optional<Vec2> where;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
      where = Vec2{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
    } else if (event.type == SDL_FINGERDOWN) {
      where = Vec2{event.tfinger.x * width, event.tfinger.y * height};
    }
    if (where) {
      if (const auto point = AreaToCanvas(FitCanvas(canvasSize_, width, height), canvasSize_, *where)) {
        tap.hasPoint = true;
        tap.point = *point;
      }
    }
    return tap;
  }

  void ToggleFullscreen() override {
    if (borderlessFullscreen_ || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0) {
      LeaveFullscreen();
    } else {
      EnterFullscreen();
    }
  }

  // Fullscreen is the window manager's to give. SDL waits a moment for it and
  // then takes the display's size as the window's whether it came or not; with
  // no window manager (a bare X server) it never comes, and the picture drawn
  // at the display's size would be cropped by the unchanged window. Then the
  // window covers the display itself, borderless.
  void EnterFullscreen() {
    SDL_Window* window = window_.get();
    windowed_.reset();
    // A maximised window is the window manager's to put back.
    if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED)) {
      SDL_Rect rect;
      SDL_GetWindowPosition(window, &rect.x, &rect.y);
      SDL_GetWindowSize(window, &rect.w, &rect.h);
      windowed_ = rect;
    }
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (HasTheSizeSdlBelieves()) return;
    SDL_SetWindowFullscreen(window, 0);
    SDL_Rect display;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) {
      RestoreWindowedPlace();
      return;
    }
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
    borderlessFullscreen_ = true;
  }

  void LeaveFullscreen() {
    if (borderlessFullscreen_) {
      SDL_SetWindowBordered(window_.get(), SDL_TRUE);
      borderlessFullscreen_ = false;
    } else {
      SDL_SetWindowFullscreen(window_.get(), 0);
    }
    RestoreWindowedPlace();
  }

  // A window manager puts the window back by itself; without one SDL would
  // only believe it back at the display's size.
  void RestoreWindowedPlace() {
    if (!windowed_) return;
    SDL_SetWindowSize(window_.get(), windowed_->w, windowed_->h);
    SDL_SetWindowPosition(window_.get(), windowed_->x, windowed_->y);
  }

  bool HasTheSizeSdlBelieves() const {
    const std::optional<SDL_Point> real = WindowSystemSize(window_.get());
    if (!real) return true;
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return real->x == width && real->y == height;
  }

  void OpenController(int deviceIndex) {
    GameControllerPtr controller(SDL_GameControllerOpen(deviceIndex));
    if (!controller) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get()));
    controllers_[id] = std::move(controller);
  }

  bool sdlStarted_ = false;
  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<FrameDrawer> drawer_;
  OffscreenCanvas screenshots_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<WindowPacing> pacing_;
  std::unordered_map<SDL_JoystickID, GameControllerPtr> controllers_;
  Vec2 canvasSize_;
  bool minimised_ = false;
  int presentsSinceTrim_ = 0;
  // Where the window was before fullscreen, when it is ours to put back.
  std::optional<SDL_Rect> windowed_;
  // Fullscreen made by hand, for when the window manager would not make it.
  bool borderlessFullscreen_ = false;
};

}  // namespace

std::unique_ptr<Backend> MakeWindowBackend(const BackendOptions& options, std::string& error) {
  auto backend = std::make_unique<WindowBackend>();
  if (!backend->Open(options, error)) return nullptr;
  return backend;
}

}  // namespace eng
