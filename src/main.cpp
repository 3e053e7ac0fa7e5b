#include "core/Autopilot.h"
#include "core/GameManager.h"
#include "core/RegisterComponents.h"
#include "core/Tags.h"
#include "app/App.h"

namespace {

Orvane::GameManager* FindGameManager(eng::Scene& scene) {
  eng::GameObject* o = scene.FindWithTag(Orvane::tags::kGameManager);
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
  hooks.autopilot = [&pilot](eng::Scene& scene, eng::FrameInput& input) {
    if (pilot.WantsTap(scene)) ++input.taps;
  };
  return eng::RunApp(argc, argv, hooks);
}
