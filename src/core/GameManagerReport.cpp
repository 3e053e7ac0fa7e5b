#include <string>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "hero/PlayerScript.h"
#include "persistence/GameConfig.h"
#include "screens/InterfaceManager.h"

namespace Orvane {

void GameManager::WriteReport(nlohmann::json& line) const {
  line["gameState"] = std::string(NameOf(gameState));
  line["gameMode"] = std::string(NameOf(gameMode));
  line["score"] = score;
  line["obstaclesPast"] = obstaclesPast;
  line["obstaclesSpawned"] = obstaclesSpawned;
  line["currentStageIndex"] = currentStageIndex;
  // Before the first flap prompt there is no run copy to report on.
  if (currentStages.empty()) {
    line["stageType"] = nullptr;
    line["stageCount"] = nullptr;
  } else {
    line["stageType"] = std::string(NameOf(CurrentStage().type));
    line["stageCount"] = CurrentStage().numObjectsToSpawn;
  }
  WriteBossReport(line["boss"]);
  line["health"] = orvane->healthCurrent;
  const eng::Vec3 hero = orvane->transform().position();
  line["hero"] = {{"x", hero.x}, {"y", hero.y}};
  nlohmann::json& save = line["save"];
  save = nlohmann::json::object();
  for (const auto& [name, member] : SaveData::kFields) save[std::string(name)] = saveData.*member;
  if (interfaceManager) interfaceManager->WriteAdsReport(line);
  if (gameConfigScript) gameConfigScript->WriteReport(line);
}

// Null outside a boss stage; a boss that has gone shows no state.
void GameManager::WriteBossReport(nlohmann::json& boss) const {
  boss = nullptr;
  if (currentStages.empty()) return;
  const StageTypeRules& rules = RulesOf(CurrentStage().type);
  if (!rules.IsBoss()) return;
  boss = {{"type", std::string(NameOf(rules.type))}, {"state", nullptr}, {"attacks", nullptr}};
  const eng::GameObject* o = CurrentBoss();
  if (!o || !rules.status) return;
  const BossStatus status = rules.status(*o);
  if (status.state.empty()) return;
  boss["state"] = std::string(status.state);
  boss["attacks"] = status.attacks;
}

}  // namespace Orvane
