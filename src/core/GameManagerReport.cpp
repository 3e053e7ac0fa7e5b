/*
 * Writes a snapshot of the run, the hero, the saved progress and the current boss into a report,
 * changing nothing in the game manager. The stage and boss parts depend on the run copy and are
 * written as null while it is empty, so the same names appear either way.
 */
#include "core/GameManager.h"
#include "hero/PlayerScript.h"
#include "persistence/GameConfig.h"
#include "engine/Scene.h"
#include "screens/InterfaceManager.h"

namespace Orvane {

void GameManager::WriteReport(eng::ReportObject line) const {
  line.Set("gameState", NameOf(gameState));
  line.Set("gameMode", NameOf(gameMode));
  line.Set("paused", scene().paused());
  line.Set("score", score);
  line.Set("obstaclesPast", obstaclesPast);
  line.Set("obstaclesSpawned", obstaclesSpawned);
  // In ENDLESS this index keeps rising past the table: with 8 stages, 9 means the second stage of
  // the second pass.
  line.Set("currentStageIndex", currentStageIndex);
  // Before the first flap prompt there is no run copy to report on.
  if (currentStages.empty()) {
    line.SetNull("stageType");
    line.SetNull("stageCount");
  } else {
    line.Set("stageType", NameOf(CurrentStage().type));
    line.Set("stageCount", CurrentStage().numObjectsToSpawn);
  }
  WriteBossReport(line);
  line.Set("health", orvane->healthCurrent);
  const eng::Vec3 hero = orvane->transform().position();
  eng::ReportObject heroAt = line.Object("hero");
  heroAt.Set("x", hero.x);
  heroAt.Set("y", hero.y);
  eng::ReportObject save = line.Object("save");
  // The names and members come from kFields, so a saved field listed there is reported with no
  // change here.
  for (const auto& [name, member] : SaveData::kFields) save.Set(name, saveData.*member);
  if (interfaceManager) interfaceManager->WriteAdsReport(line);
  if (gameConfigScript) gameConfigScript->WriteReport(line);
}

// "boss" is null outside a boss stage; a boss that has gone shows no state.
void GameManager::WriteBossReport(eng::ReportObject line) const {
  // The empty test must come first, as CurrentStage divides by the table size.
  const StageTypeRules* rules = currentStages.empty() ? nullptr : &RulesOf(CurrentStage().type);
  if (!rules || !rules->IsBoss()) {
    line.SetNull("boss");
    return;
  }
  eng::ReportObject boss = line.Object("boss");
  boss.Set("type", NameOf(rules->type));
  const eng::GameObject* o = CurrentBoss();
  const BossStatus status = o && rules->status ? rules->status(*o) : BossStatus{};
  if (status.state.empty()) {
    boss.SetNull("state");
    boss.SetNull("attacks");
  } else {
    boss.Set("state", status.state);
    boss.Set("attacks", status.attacks);
  }
}

}  // namespace Orvane
