#include <nlohmann/json.hpp>

#include "core/Autopilot.h"
#include "core/GameManager.h"
#include "core/RegisterComponents.h"
#include "platform/app/App.h"

namespace {

Orvane::GameManager* FindGameManager(orvane::Scene& scene) {
  orvane::GameObject* o = scene.FindWithTag("GameManager");
  return o ? o->GetComponent<Orvane::GameManager>() : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  orvane::GameHooks hooks;
  hooks.registerComponents = Orvane::RegisterGameComponents;
  hooks.reportFrame = [](orvane::Scene& scene, nlohmann::json& line) {
    if (Orvane::GameManager* gm = FindGameManager(scene)) gm->WriteReport(line);
  };
  Orvane::Autopilot pilot;
  hooks.autopilot = [&pilot](orvane::Scene& scene, orvane::FrameInput& input) {
    if (pilot.WantsTap(scene)) ++input.taps;
  };
  return orvane::RunApp(argc, argv, hooks);
}
