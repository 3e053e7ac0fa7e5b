#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

// Launches the game on its own scene with its window for one frame: it draws
// that frame and quits, so the time to its exit bounds the time to the first
// drawn frame from above. The child's peak resident memory comes from wait4.
void BM_StartupToFirstFrame(benchmark::State& state) {
  std::string dataDir = (std::filesystem::temp_directory_path() / "orvane-bench-XXXXXX").string();
  if (!mkdtemp(dataDir.data())) {
    state.SkipWithError("cannot make a data folder");
    return;
  }
  // Nothing listens at the configuration address: no download competes for the start.
  const std::vector<std::string> args = {ORVANE_BINARY, "--frames", "1", "--assets", ORVANE_ASSET_DIR,
                                         "--data-dir", dataDir, "--config-url", "http://127.0.0.1:9/ads.txt"};
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

  long peakKilobytes = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, ORVANE_BINARY, &quiet, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start " ORVANE_BINARY);
      break;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("orvane did not run cleanly (is there a display?)");
      break;
    }
    state.SetIterationTime(elapsed.count());
    peakKilobytes = std::max(peakKilobytes, usage.ru_maxrss);
  }
  posix_spawn_file_actions_destroy(&quiet);
  std::filesystem::remove_all(dataDir);
  state.counters["peak_MB"] = static_cast<double>(peakKilobytes) / 1024.0;
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
