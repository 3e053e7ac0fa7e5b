// Flies the human pilot over many seeds of each ARCADE level, each from its
// own saved start, and of ENDLESS, and prints how far the runs get (see
// kUsage for the options).

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Outputs.h"
#include "Run.h"
#include "Summary.h"

namespace fs = std::filesystem;

namespace {

constexpr int kArcadeLevels = 6;
// The machine is shared: never more runs at once than this by default.
constexpr unsigned kMostJobs = 8;

// Empty levels, 0 jobs and empty program paths mean "not given"; ParseOptions fills them in once
// it has read all the arguments. An empty plot stays empty and means no chart.
struct Options {
  int seeds = 20;
  uint64_t firstSeed = 1;
  std::vector<std::optional<int>> levels;  // none: ENDLESS
  unsigned jobs = 0;
  std::string csv = "balance.csv";
  std::string plot;
  std::string svgpreview;
  balance::GameSetup game;
};

constexpr const char* kUsage =
    "usage: balance [--seeds N] [--first-seed S] [--levels 1,2,...,endless] [--jobs N]\n"
    "               [--pilot-delay MS] [--pilot-noise MS] [--csv FILE] [--plot FILE.png]\n"
    "               [--game BIN] [--assets DIR] [--svgpreview BIN]\n";

// Gives main its exit code for bad options, apart from the 1 it returns when a flight or an output
// fails.
int Usage(const std::string& fault) {
  std::cerr << "balance: " << fault << "\n" << kUsage;
  return 2;
}

// The number must fill the whole text: "12x" stops short of the end, "-1" has no unsigned reading,
// and a value beyond 64 bits is an error.
bool Whole(const std::string& text, uint64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

// Levels keep the order they are given in, and a repeated one is flown again and gets its own row.
// "1,endless" gives level 1 and an empty optional.
bool ParseLevels(const std::string& text, std::vector<std::optional<int>>& out) {
  out.clear();
  size_t start = 0;
  // The <= matters for a comma at the end: "1," leaves start equal to the size, and one more pass
  // finds an empty item and refuses it. After a last item without a comma, start is past the size
  // and the loop ends.
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::string item = text.substr(start, comma - start);
    uint64_t n = 0;
    if (item == "endless")
      out.push_back(std::nullopt);
    else if (Whole(item, n) && n >= 1 && n <= kArcadeLevels)
      out.push_back(static_cast<int>(n));
    else
      return false;
    start = comma + 1;
  }
  return !out.empty();
}

// Beside this program in the build tree.
std::string BuiltTool(const std::string& relative) {
  // /proc/self/exe leads to the running program on Linux, so the result does not depend on the
  // working directory.
  std::error_code ignored;
  const fs::path self = fs::canonical("/proc/self/exe", ignored);
  return (self.parent_path() / relative).lexically_normal().string();
}

// Returns the fault to print, or nothing when all is well. Arguments are read in pairs, as each
// option takes a value; main deals with --help before this.
std::optional<std::string> ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return "option " + arg + " needs a value";
    const std::string value = argv[++i];
    uint64_t n = 0;
    if (arg == "--seeds") {
      if (!Whole(value, n) || n == 0 || n > 10000) return "--seeds expects a count from 1 to 10000";
      o.seeds = static_cast<int>(n);
    } else if (arg == "--first-seed") {
      if (!Whole(value, o.firstSeed)) return "--first-seed expects a whole number";
    } else if (arg == "--levels") {
      if (!ParseLevels(value, o.levels))
        return "--levels expects levels 1 to " + std::to_string(kArcadeLevels) +
               " and 'endless', by commas";
    } else if (arg == "--jobs") {
      if (!Whole(value, n) || n == 0 || n > 256) return "--jobs expects a count from 1 to 256";
      o.jobs = static_cast<unsigned>(n);
    } else if (arg == "--pilot-delay" || arg == "--pilot-noise") {
      // Passed on as written, name and value, for the game to interpret.
      o.game.pilotOptions.insert(o.game.pilotOptions.end(), {arg, value});
    } else if (arg == "--csv") {
      o.csv = value;
    } else if (arg == "--plot") {
      o.plot = value;
    } else if (arg == "--game") {
      o.game.binary = value;
    } else if (arg == "--assets") {
      o.game.assets = value;
    } else if (arg == "--svgpreview") {
      o.svgpreview = value;
    } else {
      return "unknown option '" + arg + "'";
    }
  }
  if (o.levels.empty()) {
    for (int level = 1; level <= kArcadeLevels; ++level) o.levels.push_back(level);
    o.levels.push_back(std::nullopt);
  }
  // hardware_concurrency may return 0 when the number is unknown, which the clamp turns into one
  // job.
  if (o.jobs == 0) o.jobs = std::clamp(std::thread::hardware_concurrency(), 1u, kMostJobs);
  if (o.game.binary.empty()) o.game.binary = BuiltTool("../../orvane");
  if (o.svgpreview.empty()) o.svgpreview = BuiltTool("../svgpreview/svgpreview");
  // Goes in at the front, ahead of any delay and noise options collected above.
  o.game.pilotOptions.insert(o.game.pilotOptions.begin(), "--autoplay=human");
  return std::nullopt;
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// svgpreview draws the chart the way the game draws its art.
bool Render(const std::string& svgpreview, const std::string& svg, const std::string& png) {
  // In the parent a failed fork gives -1, which the child > 0 check below turns into false without
  // waiting.
  const pid_t child = fork();
  if (child == 0) {
    // Its own line about the picture would land in the table.
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    execl(svgpreview.c_str(), svgpreview.c_str(), svg.c_str(), png.c_str(),
          static_cast<char*>(nullptr));
    // Reached only if execl fails. _exit skips the flushing of output buffers copied from the
    // parent, which could print the table a second time.
    _exit(127);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  if (const auto fault = ParseOptions(argc, argv, o)) return Usage(*fault);

  // The flights of a level stand together, one per seed, and every level gets the same seeds. The
  // rows below are cut out by this order: with 3 seeds, the second level owns flights 3 to 5.
  std::vector<balance::Flight> flights;
  for (const auto& level : o.levels)
    for (int i = 0; i < o.seeds; ++i)
      flights.push_back({level, o.firstSeed + static_cast<uint64_t>(i)});
  // Has its full size before the threads start, so each worker can write to its own element
  // without a lock.
  std::vector<balance::Outcome> outcomes(flights.size());
  std::atomic<size_t> next{0};
  std::mutex faultLock;
  std::string fault;
  std::vector<std::thread> workers;
  // Starts no more threads than there are flights.
  for (unsigned j = 0; j < std::min<size_t>(o.jobs, flights.size()); ++j)
    workers.emplace_back([&] {
      // The atomic increment hands out each index once, and a worker stops when its index is past
      // the end.
      for (size_t i; (i = next++) < flights.size();) {
        std::string error;
        if (balance::Fly(flights[i], o.game, outcomes[i], error)) continue;
        const std::lock_guard lock(faultLock);
        fault = error;
        // Moving the counter to the end keeps new flights from starting, while those under way run
        // on. If several fail, the last fault stored is the one printed.
        next = flights.size();
      }
    });
  // After the joins no worker is left, so the outcomes and the fault can be read without the lock.
  for (std::thread& w : workers) w.join();
  if (!fault.empty()) {
    std::cerr << "balance: " << fault << "\n";
    return 1;
  }

  std::vector<balance::Summary> rows;
  for (size_t l = 0; l < o.levels.size(); ++l) {
    const auto first = outcomes.begin() + static_cast<long>(l * static_cast<size_t>(o.seeds));
    const std::vector<balance::Outcome> ofLevel(first, first + o.seeds);
    const auto& level = o.levels[l];
    rows.push_back(balance::Summarise(level ? std::to_string(*level) : "ENDLESS", !level, ofLevel));
  }
  // Printed before the files are written, so the results are shown even if one of them fails.
  std::cout << balance::Table(rows);
  if (!WriteFile(o.csv, balance::Csv(rows))) {
    std::cerr << "balance: cannot write " << o.csv << "\n";
    return 1;
  }
  if (!o.plot.empty()) {
    // The SVG is kept beside the picture: "out/survival.png" leaves "out/survival.svg" as well.
    const std::string svg = fs::path(o.plot).replace_extension(".svg").string();
    // The chart has to be on disk before svgpreview reads it, and the || runs the two in that
    // order and skips drawing when the write fails.
    if (!WriteFile(svg, balance::SurvivalChart(rows)) || !Render(o.svgpreview, svg, o.plot)) {
      std::cerr << "balance: cannot draw " << o.plot << " with " << o.svgpreview << "\n";
      return 1;
    }
  }
  return 0;
}
