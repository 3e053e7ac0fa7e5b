#include <nlohmann/json.hpp>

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
  hooks.reportFrame = [](eng::Scene& scene, nlohmann::json& line) {
    if (Orvane::GameManager* gm = FindGameManager(scene)) gm->WriteReport(line);
  };
  Orvane::Autopilot pilot;
  hooks.autopilot = [&pilot](eng::Scene& scene, eng::FrameInput& input) {
    if (pilot.WantsTap(scene)) ++input.taps;
  };
  return eng::RunApp(argc, argv, hooks);
}
