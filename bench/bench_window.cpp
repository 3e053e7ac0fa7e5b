#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Saved progress of a player who has seen the cut-scene and not yet beaten a boss.
constexpr const char* kPlayedBefore = R"({"format": 1, "values": {"orvane.saveMarker": 1}})";

struct Scene {
  const char* name;
  int frames;
  const char* input;  // "" for none
  bool autoplay;
  bool playedBefore;
};

// The idle start screen; ARCADE play with the pilot (from the first press to
// well into the first level); the first run's cut-scene, which runs about 490
// frames from the press.
const Scene kScenes[] = {
    {"idle_start_screen", 1200, "", false, true},
    {"arcade_play", 1800, "30 press ButtonPressed_Arcade\n", true, true},
    {"cut_scene", 520, "30 press ButtonPressed_Arcade\n", false, false},
};

struct RunResult {
  double cpuSeconds = 0;
  double peakMegabytes = 0;
  long presents = 0;
};

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; }

// The game built beside the benchmark, or another build to compare with.
std::string GameBinary() {
  const char* other = getenv("ORVANE_BENCH_BINARY");
  return other ? other : ORVANE_BINARY;
}

// Runs the game in its window for `frames` game frames with the present counter
// loaded; nothing when it did not run cleanly.
std::optional<RunResult> RunGame(const std::string& binary, const Scene& scene, int frames,
                                 const fs::path& folder) {
  const fs::path data = folder / "data";
  fs::remove_all(data);
  fs::create_directories(data);
  if (scene.playedBefore) std::ofstream(data / "prefs.json") << kPlayedBefore;
  const fs::path input = folder / "input.txt";
  std::ofstream(input) << scene.input;
  const fs::path countFile = folder / "presents.txt";
  fs::remove(countFile);

  std::vector<std::string> args = {binary, "--frames", std::to_string(frames), "--seed", "3",
                                   "--today", "200", "--assets", ORVANE_ASSET_DIR, "--data-dir", data.string(),
                                   "--input", input.string(), "--config-url", "http://127.0.0.1:9/ads.txt"};
  if (scene.autoplay) args.push_back("--autoplay");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> env = {std::string("LD_PRELOAD=") + PRESENT_COUNTER,
                                  "ORVANE_PRESENT_COUNT_FILE=" + countFile.string(), "ALSOFT_DRIVERS=null"};
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).rfind("LD_PRELOAD=", 0) != 0) env.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, binary.c_str(), &quiet, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;

  RunResult result;
  result.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  result.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  std::ifstream(countFile) >> result.presents;
  return result;
}

// One scene for its fixed number of game frames, in real time. A one-frame
// run of the same scene is taken off, so the figures are those of the frames
// and not of the start-up.
void BM_Window(benchmark::State& state, const Scene& scene) {
  if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run -a -s \"-screen 0 1280x720x24\"");
    return;
  }
  std::string folder = (fs::temp_directory_path() / "orvane-bench-window-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("cannot make a temporary folder");
    return;
  }
  for (auto _ : state) {
    const auto startup = RunGame(GameBinary(), scene, 1, folder);
    const auto run = RunGame(GameBinary(), scene, scene.frames, folder);
    if (!startup || !run) {
      state.SkipWithError("orvane did not run cleanly in its window");
      break;
    }
    const int frames = scene.frames - 1;
    state.SetIterationTime(run->cpuSeconds);
    state.counters["cpu_ms_per_frame"] = 1000.0 * (run->cpuSeconds - startup->cpuSeconds) / frames;
    state.counters["presents_per_frame"] = static_cast<double>(run->presents - startup->presents) / frames;
    state.counters["peak_MB"] = run->peakMegabytes;
  }
  fs::remove_all(folder);
}

[[maybe_unused]] const bool registered = [] {
  for (const Scene& scene : kScenes)
    benchmark::RegisterBenchmark(("BM_Window/" + std::string(scene.name)).c_str(), BM_Window, scene)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
