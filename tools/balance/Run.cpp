/*
 * Runs the game once as a child process and measures the flight from the report it prints. Fly
 * writes saved preferences and an input script into a FlightFolder, spawns the game with its
 * output on a pipe, and hands each JSON line to a Watcher, which fills the Outcome until a death
 * or the level's end. The child is then killed and waited for. The folder is Fly's first local, so
 * it is removed only after that wait.
 */
#include "Run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

extern char** environ;

namespace balance {

namespace fs = std::filesystem;

namespace {

// Turns report frames into seconds: 15000 frames are 250 s and 36000 are 600 s.
constexpr double kFrameSeconds = 1.0 / 60.0;
// Long enough for the longest level with time to spare, and for ten minutes
// of ENDLESS: a run still alive then counts as having survived.
constexpr int kArcadeFrames = 15000;
constexpr int kEndlessFrames = 36000;
// Nothing listens there: the runs never reach the network.
constexpr const char* kNowhere = "http://127.0.0.1:9/config.txt";

// The stored stage counts from 0, so level 3 is saved as 2. ENDLESS is marked as unlocked for its
// own flights and from level 2 on.
std::string PrefsFor(const Flight& flight) {
  nlohmann::json values = {{"orvane.saveMarker", 1}, {"orvane.cutsceneSeen", 1}};
  if (flight.level) {
    values["orvane.arcadeStage"] = *flight.level - 1;
    values["orvane.endlessUnlocked"] = *flight.level > 1 ? 1 : 0;
  } else {
    values["orvane.endlessUnlocked"] = 1;
  }
  return nlohmann::json{{"format", 1}, {"values", values}}.dump();
}

// A fresh folder of its own for each flight, removed when it goes.
class FlightFolder {
 public:
  FlightFolder() {
    std::string pattern = (fs::temp_directory_path() / "orvane-balance-XXXXXX").string();
    // mkdtemp fills in the X's in place and makes the folder. When it fails, path_ stays empty,
    // which Fly reports and which tells the destructor to remove nothing.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~FlightFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  // A copy would remove the folder while the other object still used it.
  FlightFolder(const FlightFolder&) = delete;
  FlightFolder& operator=(const FlightFolder&) = delete;
  const fs::path& path() const { return path_; }
  bool Write(const std::string& name, const std::string& text) const {
    fs::create_directories((path_ / name).parent_path());
    std::ofstream out(path_ / name);
    out << text;
    return static_cast<bool>(out);
  }

 private:
  fs::path path_;
};

// Matches the beginning only, so a state that adds something to either name counts too.
bool IsLevelEnd(const std::string& state) {
  return state.starts_with("NEXT_ARCADE_STAGE") || state.starts_with("ARCADE_MODE_COMPLETE");
}

// Follows the report a line at a time; true once the flight is over.
class Watcher {
 public:
  explicit Watcher(Outcome& out) : out_(out) {}

  // The clock starts at the first PLAYING line. If that is frame 90 and the death comes at frame
  // 690, the death is at (690 - 90) / 60 = 10 s. Each line needs a state, a frame and a health
  // value, while the score may be something other than a number and is then skipped.
  bool Read(const nlohmann::json& line) {
    const std::string state = line["gameState"].get<std::string>();
    const int frame = line["frame"].get<int>();
    const int health = line["health"].get<int>();
    if (state == "PLAYING" && firstFlap_ < 0) firstFlap_ = frame;
    if (firstFlap_ >= 0) out_.flown = Seconds(frame);
    if (line["score"].is_number()) out_.score = line["score"].get<int>();
    if (state == "PLAYING" && health < lastHealth_ && !out_.firstHit)
      out_.firstHit = Seconds(frame);
    // Kept up to date in every state, so that health seen before play is what the first PLAYING
    // line is compared with.
    lastHealth_ = health;
    if (state == "DYING_INIT") {
      out_.death = Seconds(frame);
      // A death with no drop in health before it is also the first hit, so a flight with a death
      // has both times.
      if (!out_.firstHit) out_.firstHit = out_.death;
      out_.deathStage = line["stageType"].is_string() ? line["stageType"].get<std::string>() : "";
      return true;
    }
    if (IsLevelEnd(state)) {
      out_.finished = true;
      return true;
    }
    return false;
  }

 private:
  // Counted from the first flap; a run that never flew has flown no time.
  double Seconds(int frame) const { return firstFlap_ < 0 ? 0 : (frame - firstFlap_) * kFrameSeconds; }

  Outcome& out_;
  int firstFlap_ = -1;  // the frame of the first flap; -1 before it
  int lastHealth_ = 1 << 30;
};

struct PipeCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

}  // namespace

bool Fly(const Flight& flight, const GameSetup& setup, Outcome& out, std::string& error) {
  FlightFolder folder;
  const std::string start = flight.level ? "ButtonPressed_Arcade" : "ButtonPressed_Endless";
  if (folder.path().empty() || !folder.Write("data/prefs.json", PrefsFor(flight)) ||
      !folder.Write("input.txt", "30 press " + start + "\n")) {
    error = "cannot make a folder for a flight in " + fs::temp_directory_path().string();
    return false;
  }
  std::vector<std::string> args = {
      setup.binary,   "--headless",
      "--seed",       std::to_string(flight.seed),
      "--frames",     std::to_string(flight.level ? kArcadeFrames : kEndlessFrames),
      "--data-dir",   (folder.path() / "data").string(),
      "--input",      (folder.path() / "input.txt").string(),
      "--config-url", kNowhere,
      "--report",     "/dev/stdout"};
  if (!setup.assets.empty()) args.insert(args.end(), {"--assets", setup.assets});
  args.insert(args.end(), setup.pilotOptions.begin(), setup.pilotOptions.end());
  std::vector<char*> argv;
  // argv points into the strings of args, so args must not change from here until the spawn. The
  // null pointer marks the end of the list.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    error = "cannot open a pipe to the game";
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in the order they are added: the write end has to become the child's standard
  // output before the original descriptors are closed.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  pid_t child = 0;
  const int spawned =
      posix_spawn(&child, setup.binary.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its own write end, or reading would never come to an end after the
  // child exits.
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    error = "cannot run " + setup.binary;
    return false;
  }

  // The Watcher sets only what it sees, so the fields have to start from their defaults.
  out = Outcome{};
  Watcher watcher(out);
  bool over = false;
  {
    // The stream owns the read end and closes it when this block ends. That comes before waitpid,
    // which could otherwise wait for a child stuck on a full pipe.
    std::unique_ptr<FILE, PipeCloser> report(fdopen(pipeEnds[0], "r"));
    char* line = nullptr;
    size_t capacity = 0;
    while (!over && getline(&line, &capacity, report.get()) > 0) {
      const auto parsed = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
      if (parsed.is_discarded()) break;
      over = watcher.Read(parsed);
    }
    // getline allocates this buffer and reuses it from line to line, so one free after the loop is
    // enough.
    std::free(line);
    // The rest of the run tells nothing more.
    if (over) kill(child, SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A flight that was over has been killed, so its exit status says nothing. One that was not must
  // have exited with 0, as a run does that is still alive at its last frame.
  if (!over && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
    error = setup.binary + " failed on seed " + std::to_string(flight.seed);
    return false;
  }
  return true;
}

}  // namespace balance
