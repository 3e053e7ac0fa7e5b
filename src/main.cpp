#include <nlohmann/json.hpp>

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
  return orvane::RunApp(argc, argv, hooks);
}
