#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>

#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "app/PlatformDialogs.h"
#include "engine/AssetLibrary.h"
#include "engine/Backend.h"
#include "engine/Calendar.h"
#include "engine/ComponentRegistry.h"
#include "engine/DrawContext.h"
#include "engine/FieldReader.h"
#include "engine/HttpClient.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneBuilder.h"
#include "services/LeaderboardView.h"
#include "services/LocalGameServices.h"
#include "net/CurlHttpClient.h"

namespace eng {

namespace fs = std::filesystem;

void BuildDrawList(const Scene& scene, DrawList& out) {
  out.assets = &scene.assets().tables();
  DrawContext context(out);
  scene.Draw(context);
  context.Finish();
}

namespace {

int Fail(const std::string& message) {
  std::cerr << "orvane: " << message << "\n";
  return 2;
}

fs::path FindAssetDir(const CommandLine& cli, const char* argv0) {
  if (!cli.assetDir.empty()) return cli.assetDir;
  // An installed copy keeps its assets beside the executable.
  std::error_code ec;
  const fs::path beside = fs::weakly_canonical(fs::path(argv0), ec).parent_path() / "assets";
  if (!ec && fs::is_directory(beside)) return beside;
  return ORVANE_ASSET_DIR;
}

nlohmann::json TagCounts(const Scene& scene) {
  std::map<std::string, int> counts;
  for (const auto& o : scene.objects())
    if (o->activeInHierarchy() && !o->removalPending() && o->tag() != "Untagged") ++counts[o->tag()];
  return nlohmann::json(counts);
}

// Everything one launch holds, in the order it must be torn down.
struct Session {
  std::unique_ptr<Backend> backend;
  std::unique_ptr<PreferenceStore> prefs;
  // Outlives the scene that asks it; going abandons running fetches at once.
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<PlatformDialogs> dialogs;
  std::unique_ptr<LocalGameServices> gameServices;
  std::unique_ptr<Scene> scene;
};

}  // namespace

int RunApp(int argc, const char* const* argv, const GameHooks& hooks) {
  CommandLine cli;
  std::string error;
  if (!ParseCommandLine(argc, argv, cli, error)) return Fail(error);
  if (cli.help) {
    std::cout << UsageText();
    return 0;
  }
  if (cli.version) {
    std::cout << "orvane " << ORVANE_VERSION << "\n";
    return 0;
  }

  InputScript script;
  if (!cli.inputFile.empty() && !script.Load(cli.inputFile, error)) return Fail(error);
  std::ofstream report;
  if (!cli.reportFile.empty()) {
    report.open(cli.reportFile, std::ios::trunc);
    if (!report) return Fail("cannot write the report file " + cli.reportFile);
  }

  Session s;
  BackendOptions options;
  options.startFullscreen = cli.fullscreen;
  s.backend = cli.headless ? MakeHeadlessBackend(options, error) : MakeWindowBackend(options, error);
  if (!s.backend) return Fail(error);

  fs::path dataDir = cli.dataDir.empty() ? fs::path(DefaultDataFolder()) : fs::path(cli.dataDir);
  if (dataDir.empty()) {
    std::cerr << "orvane: no per-user data folder; progress is kept in the current folder\n";
    dataDir = fs::current_path();
  }
  s.prefs = std::make_unique<PreferenceStore>(dataDir / "prefs.json");
  if (!s.prefs->LoadProblem().empty()) std::cerr << "orvane: " << s.prefs->LoadProblem() << "\n";

  s.http = MakeCurlHttpClient();
  s.gameServices = std::make_unique<LocalGameServices>(dataDir / "leaderboards.json", cli.offline);
  if (!s.gameServices->LoadProblem().empty())
    std::cerr << "orvane: " << s.gameServices->LoadProblem() << "\n";

  SceneServices services;
  services.audio = &s.backend->Audio();
  services.prefs = s.prefs.get();
  services.http = s.http.get();
  services.gameServices = s.gameServices.get();
  services.configUrlOverride = cli.configUrl;
  Backend* backend = s.backend.get();
  services.openUrl = [backend](const std::string& url) { backend->OpenUrl(url); };
  PlatformDialogs::AskNow askNow;
  if (backend->HasWindow())
    askNow = [backend](const std::string& title, const std::string& message,
                       const std::vector<std::string>& labels) {
      return backend->ShowDialog(title, message, labels);
    };
  s.dialogs = std::make_unique<PlatformDialogs>(std::move(askNow));
  services.dialogs = s.dialogs.get();
  services.utcDayOfYear = [] { return UtcDayOfYear(std::chrono::system_clock::now()); };
  const uint64_t seed = cli.seed ? *cli.seed : std::random_device{}();
  s.scene = std::make_unique<Scene>(services, seed);
  Scene& scene = *s.scene;
  s.gameServices->SetViewOpener(
      [&scene](const LeaderboardBests& bests) { LeaderboardView::OpenIn(scene, bests); });

  RegisterEngineComponents();
  if (hooks.registerComponents) hooks.registerComponents();
  const fs::path assetDir = FindAssetDir(cli, argv[0]);
  scene.assets().SetRoot(assetDir);
  try {
    LoadSceneFile(scene, assetDir / cli.sceneFile);
  } catch (const DataError& e) {
    return Fail(e.what());
  }
  scene.Activate();

  std::map<uint64_t, std::vector<std::string>> screenshots;
  for (const auto& shot : cli.screenshots) screenshots[shot.frame].push_back(shot.file);

  DrawList picture;
  FrameInput pending;  // taps that arrived while no game frame was due
  std::vector<PlatformEvent> events;
  uint64_t frame = 0;
  bool running = true;
  // --autoplay hands the hero to the pilot; the input script can take him
  // back or hand him over at any frame.
  bool piloting = cli.autoplay;
  while (running) {
    const int due = backend->WaitForGameFrames();
    events.clear();
    backend->PollEvents(events);
    for (const PlatformEvent& e : events) {
      switch (e.kind) {
        case PlatformEvent::Kind::Quit: running = false; break;
        case PlatformEvent::Kind::Tap:
          ++pending.taps;
          if (e.hasPoint) pending.tapPoints.push_back(e.point);
          break;
        case PlatformEvent::Kind::FocusLost: scene.BroadcastFocus(false); break;
        case PlatformEvent::Kind::FocusGained: scene.BroadcastFocus(true); break;
        case PlatformEvent::Kind::Paused: scene.BroadcastPause(true); break;
        case PlatformEvent::Kind::Resumed: scene.BroadcastPause(false); break;
      }
    }
    for (int i = 0; i < due && running; ++i) {
      ++frame;
      FrameInput input = std::move(pending);
      pending = FrameInput{};
      for (const ScriptEvent& e : script.EventsAt(frame)) {
        switch (e.kind) {
          case ScriptEvent::Kind::Tap: ++input.taps; break;
          case ScriptEvent::Kind::Press: input.presses.push_back(e.argument); break;
          case ScriptEvent::Kind::FocusLost: scene.BroadcastFocus(false); break;
          case ScriptEvent::Kind::FocusGained: scene.BroadcastFocus(true); break;
          case ScriptEvent::Kind::Pause: scene.BroadcastPause(true); break;
          case ScriptEvent::Kind::Resume: scene.BroadcastPause(false); break;
          case ScriptEvent::Kind::Answer: s.dialogs->Answer(e.argument); break;
          case ScriptEvent::Kind::Quit: running = false; break;
          case ScriptEvent::Kind::PilotOff: piloting = false; break;
          case ScriptEvent::Kind::PilotOn: piloting = true; break;
        }
      }
      if (!running) break;
      if (piloting && hooks.autopilot) hooks.autopilot(scene, input);
      s.http->Poll();
      s.gameServices->Poll();
      scene.Step(input);

      if (report.is_open()) {
        nlohmann::json line = {{"frame", frame}, {"time", scene.Now()}, {"tags", TagCounts(scene)}};
        const LeaderboardBests bests = s.gameServices->Bests();
        line["leaderboards"] = {{"HighScores", bests.highScores},
                                {"HighStageArcade", bests.highStageArcade}};
        if (hooks.reportFrame) hooks.reportFrame(scene, line);
        report << line.dump() << "\n";
      }
      if (auto it = screenshots.find(frame); it != screenshots.end()) {
        BuildDrawList(scene, picture);
        for (const std::string& file : it->second)
          if (!backend->SaveScreenshot(picture, file, error))
            std::cerr << "orvane: screenshot " << file << ": " << error << "\n";
      }
      if (cli.frames && frame >= *cli.frames) running = false;
    }
    if (backend->HasWindow()) {
      BuildDrawList(scene, picture);
      backend->Present(picture);
    }
  }
  if (report.is_open()) report.flush();
  return 0;
}

}  // namespace eng
