#include "app/App.h"

#include <iostream>
#include <memory>
#include <optional>
#include <random>

#include "app/CommandLine.h"
#include "app/FrameLoop.h"
#include "app/FrameReport.h"
#include "app/InputScript.h"
#include "app/ProviderComponents.h"
#include "app/Screenshots.h"
#include "app/Session.h"
#include "engine/AssetLibrary.h"
#include "engine/ComponentDescription.h"
#include "engine/ComponentRegistry.h"
#include "engine/DrawContext.h"

namespace eng {

void BuildDrawList(const Scene& scene, DrawList& out) {
  out.assets = &scene.assets().tables();
  DrawContext context(out);
  scene.Draw(context);
  context.Finish();
}

namespace {

// A run that could not start: a fault in the command line or the data.
constexpr int kCannotStart = 2;
// An output that failed while the game ran.
constexpr int kOutputFailed = 1;

int Fail(const std::string& message, int exitCode) {
  std::cerr << "orvane: " << message << "\n";
  return exitCode;
}

// Faults of the command line that only show once its options are read together.
bool CheckRequests(const CommandLine& cli, std::string& error) {
  if ((cli.pilotDelayMs || cli.pilotNoiseMs) && !cli.humanPilot) {
    error = "--pilot-delay and --pilot-noise set the human pilot: add --autoplay=human";
    return false;
  }
  if (cli.frames)
    for (const ScreenshotRequest& shot : cli.screenshots)
      if (shot.frame > *cli.frames) {
        error = "the screenshot " + shot.file + " of frame " + std::to_string(shot.frame) +
                " comes after the last frame (--frames " + std::to_string(*cli.frames) + ")";
        return false;
      }
  return true;
}

PilotSettings PilotSettingsOf(const CommandLine& cli) {
  PilotSettings pilot;
  pilot.human = cli.humanPilot;
  pilot.reactionMs = cli.pilotDelayMs.value_or(pilot.reactionMs);
  pilot.noiseMs = cli.pilotNoiseMs.value_or(pilot.noiseMs);
  // Without --seed the run is not meant to be replayed.
  pilot.seed = cli.seed ? *cli.seed : std::random_device{}();
  return pilot;
}

bool LoadInput(const CommandLine& cli, InputScript& script, std::string& error) {
  return cli.inputFile.empty() || script.Load(cli.inputFile, error);
}

// What one run holds, torn down in the reverse order. It lives on the heap:
// a browser turns the frame loop after RunApp's own frame has gone.
struct Run {
  CommandLine cli;
  std::string error;
  InputScript script;
  FrameReport report;
  Session session;
  std::optional<Screenshots> screenshots;
  std::optional<FrameLoop> loop;
};

}  // namespace

int RunApp(int argc, const char* const* argv, const GameHooks& hooks) {
  auto run = std::make_shared<Run>();
  CommandLine& cli = run->cli;
  std::string& error = run->error;
  if (!ParseCommandLine(argc, argv, cli, error)) return Fail(error, kCannotStart);
  if (cli.help) {
    std::cout << UsageText();
    return 0;
  }
  if (cli.version) {
    std::cout << "orvane " << ORVANE_VERSION << "\n";
    return 0;
  }
  RegisterEngineComponents();
  RegisterProviderComponents();
  if (hooks.registerComponents) hooks.registerComponents();
  if (cli.describeComponents) {
    std::cout << DescribeComponents();
    return 0;
  }

  if (!CheckRequests(cli, error) || !LoadInput(cli, run->script, error) ||
      !run->report.Open(cli.reportFile, error))
    return Fail(error, kCannotStart);
  Session& session = run->session;
  if (!OpenSession(cli, session, error) || !LoadScene(cli, argv[0], *session.scene, error))
    return Fail(error, kCannotStart);

  if (cli.autoplay && hooks.preparePilot) hooks.preparePilot(PilotSettingsOf(cli));
  run->screenshots.emplace(cli.screenshots);
  run->loop.emplace(session, cli, run->script, hooks, run->report, *run->screenshots);
  // The loop ends with no error after a quit or --frames.
  error.clear();
  const auto turn = [run] { return run->loop->Turn(run->error); };
  const auto finish = [run] {
    std::string& error = run->error;
    if (!error.empty() || !run->report.Close(error) ||
        !run->screenshots->AllTaken(run->loop->frame(), error))
      return Fail(error, kOutputFailed);
    return 0;
  };
  return session.backend->RunLoop(turn, finish);
}

}  // namespace eng
