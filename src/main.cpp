/*
 * Fills in the engine's hooks with the game's component registration, frame report and tap source,
 * then hands control to RunApp. The pilots and the cached run manager live in main and are shared
 * with the hooks by reference, so they must outlive the run.
 */
#include <optional>

#include "core/Autopilot.h"
#include "core/GameManager.h"
#include "core/HumanPilot.h"
#include "core/RegisterComponents.h"
#include "core/Tags.h"
#include "app/App.h"

namespace {

Orvane::GameManager* FindGameManager(eng::Scene& scene) {
  eng::GameObject* o = scene.FindWithTag(Orvane::tags::kGameManager);
  // Null when no object carries the tag; the report hook then adds nothing.
  return o ? o->GetComponent<Orvane::GameManager>() : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  eng::GameHooks hooks;
  hooks.registerComponents = Orvane::RegisterGameComponents;
  // Looked up again only when it has gone, not on every line of the report.
  eng::Ref<Orvane::GameManager> reported;
  hooks.reportFrame = [&reported](eng::Scene& scene, eng::ReportObject line) {
    if (!reported || !reported->gameObject().activeInHierarchy()) reported = FindGameManager(scene);
    if (reported) reported->WriteReport(line);
  };
  Orvane::Autopilot pilot;
  std::optional<Orvane::HumanPilot> human;
  hooks.preparePilot = [&human](const eng::PilotSettings& settings) {
    // Leaving `human` empty is what makes the tap hook below fall back to the plain autopilot.
    if (!settings.human) return;
    Orvane::HumanLimits limits;
    // Settings are in milliseconds, limits in seconds: 250 becomes 0.25.
    limits.reactionSeconds = static_cast<float>(settings.reactionMs) / 1000.0f;
    limits.noiseSeconds = static_cast<float>(settings.noiseMs) / 1000.0f;
    human.emplace(limits, settings.seed);
  };
  hooks.autopilot = [&pilot, &human](eng::Scene& scene, eng::FrameInput& input) {
    // Adds at most one tap per call, on top of those already in the input.
    if (human ? human->WantsTap(scene) : pilot.WantsTap(scene)) ++input.taps;
  };
  return eng::RunApp(argc, argv, hooks);
}
