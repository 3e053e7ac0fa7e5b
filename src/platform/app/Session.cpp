/*
 * Sets up a launch in two steps. OpenSession creates the backend first, since audio, links and
 * dialogs borrow it, then the saved data and services, and last the scene, which gets plain
 * pointers to them. LoadScene then fills that scene from the asset folder and activates it.
 * Session owns all the parts and destroys them in reverse order of its members, so the scene goes
 * before what it points to.
 */
#include "app/Session.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>

#include "engine/AssetLibrary.h"
#include "engine/Calendar.h"
#include "engine/FieldReader.h"
#include "engine/PlatformParts.h"
#include "engine/SceneBuilder.h"
#include "services/LeaderboardView.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// The folder of saved progress; "" with `error` when it cannot be one.
fs::path ChooseDataFolder(const CommandLine& cli, std::string& error) {
  fs::path dataDir = cli.dataDir.empty() ? fs::path(DefaultDataFolder()) : fs::path(cli.dataDir);
  if (dataDir.empty()) {
    std::cerr << "orvane: no per-user data folder; progress is kept in the current folder\n";
    dataDir = fs::current_path();
  }
  std::error_code ec;
  // A folder that does not exist yet is accepted; just an existing path of another kind is
  // refused. With the error code, a path that cannot be examined does not throw here.
  if (fs::exists(dataDir, ec) && !fs::is_directory(dataDir, ec)) {
    error = "the data folder " + dataDir.string() + " exists but is not a folder";
    return {};
  }
  return dataDir;
}

// Damaged saved data earns a warning and the launch goes on, unlike the problems that OpenSession
// returns as errors.
void ReportLoadProblem(const std::string& problem) {
  if (!problem.empty()) std::cerr << "orvane: " << problem << "\n";
}

fs::path FindAssetDir(const CommandLine& cli, const char* argv0) {
  if (!cli.assetDir.empty()) return cli.assetDir;
  // An installed copy keeps its assets beside the executable.
  std::error_code ec;
  // Resolving symbolic links first means that a path to a link still leads to the assets beside
  // the real executable.
  const fs::path beside = fs::weakly_canonical(fs::path(argv0), ec).parent_path() / "assets";
  if (!ec && fs::is_directory(beside)) return beside;
  return ORVANE_ASSET_DIR;
}

}  // namespace

bool OpenSession(const CommandLine& cli, Session& s, std::string& error) {
  const fs::path dataDir = ChooseDataFolder(cli, error);
  if (dataDir.empty()) return false;

  BackendOptions options;
  options.startFullscreen = cli.fullscreen;
  s.backend =
      cli.headless ? MakeHeadlessBackend(options, error) : MakePlatformWindow(options, error);
  if (!s.backend) return false;

  s.prefs = std::make_unique<PreferenceStore>(dataDir / "prefs.json");
  ReportLoadProblem(s.prefs->LoadProblem());
  s.http = MakePlatformHttpClient();
  s.gameServices = std::make_unique<LocalGameServices>(dataDir / "leaderboards.json", cli.offline);
  ReportLoadProblem(s.gameServices->LoadProblem());

  // The lambdas below copy this plain pointer, so none of them may be called once s.backend is
  // gone.
  Backend* backend = s.backend.get();
  PlatformDialogs::AskNow askNow;
  if (backend->HasWindow())
    askNow = [backend](const std::string& title, const std::string& message,
                       const std::vector<std::string>& labels) {
      return backend->ShowDialog(title, message, labels);
    };
  s.dialogs = std::make_unique<PlatformDialogs>(std::move(askNow));

  SceneServices services;
  services.audio = &backend->Audio();
  services.prefs = s.prefs.get();
  services.http = s.http.get();
  services.gameServices = s.gameServices.get();
  services.configUrlOverride = cli.configUrl;
  services.openUrl = [backend](const std::string& url) { backend->OpenUrl(url); };
  services.dialogs = s.dialogs.get();
  // A given day is returned on every call. Otherwise the clock is read anew each time, so a run
  // that passes midnight UTC sees the day change.
  if (cli.today)
    services.utcDayOfYear = [day = *cli.today] { return day; };
  else
    services.utcDayOfYear = [] { return UtcDayOfYear(std::chrono::system_clock::now()); };
  // random_device is asked just when no seed was given; a given seed, 0 included, is used as it
  // is.
  const uint64_t seed = cli.seed ? *cli.seed : std::random_device{}();
  s.scene = std::make_unique<Scene>(services, seed);
  Scene& scene = *s.scene;
  // Set last because the opener holds a reference to the scene. The scene is destroyed before the
  // game services, so the opener must not run during teardown.
  s.gameServices->SetViewOpener(
      [&scene](const LeaderboardBests& bests) { LeaderboardView::OpenIn(scene, bests); });
  return true;
}

bool LoadScene(const CommandLine& cli, const char* argv0, Scene& scene, std::string& error) {
  const fs::path assetDir = FindAssetDir(cli, argv0);
  // Set before the load, so that assets looked up while the scene is built are sought under this
  // root.
  scene.assets().SetRoot(assetDir);
  try {
    LoadSceneFile(scene, assetDir / cli.sceneFile);
  } catch (const DataError& e) {
    error = e.what();
    return false;
  }
  // Reached after a complete load, so a scene that failed halfway is never started.
  scene.Activate();
  return true;
}

}  // namespace eng
