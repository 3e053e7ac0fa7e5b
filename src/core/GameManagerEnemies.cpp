/*
 * Puts the flying obstacles, bosses and gods of a run into the scene, and sets the sounds and sky
 * colours that go with their stages. Harpies and lightning bolts add one to obstaclesSpawned as
 * they appear, while a boss takes its whole count from the current stage at once. What each boss
 * needs is looked up in the rules of its stage type, so one routine serves them all. Gods stages
 * change or read counts in the run copy, so currentStages must be filled first.
 */
#include <algorithm>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "enemies/GodsManager.h"
#include "enemies/LightningScript.h"
#include "hero/PlayerScript.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Template.h"

namespace Orvane {

namespace {

using Sound = SoundManager::SoundId;

const eng::Color kGodsSkyColor{0.5f, 0.5f, 0.5f, 1};
const eng::Color kArgusSkyColor{0.5f, 0, 0, 1};

}  // namespace

void GameManager::SpawnHarpy() {
  nextHarpyTime = Now() + scene().random().Range(spawnTimeBetweenHarpys,
                                                 spawnTimeBetweenHarpys + randomDeltaBetweenHarpys);
  const float y = scene().random().Range(harpyBottomTransform->position().y,
                                         harpyTopTransform->position().y);
  scene().Instantiate(*harpyPrefab, eng::Vec3{harpyPrefab->position.x, y, harpyPrefab->position.z},
                      0);
  obstaclesSpawned += 1;
}

// The cap on obstaclesSpawned matters because the stage ends when obstaclesPast equals
// numObjectsToSpawn exactly. With a count of 10, the tenth harpy is the last, however long the
// stage then goes on.
void GameManager::StepHarpySpawns() {
  if (Now() > nextHarpyTime && obstaclesSpawned < CurrentStage().numObjectsToSpawn) SpawnHarpy();
}

// A pass through the ENDLESS table is complete when its gods come round
// again at the top of the table: every stage then grows.
void GameManager::OpenGodsStageAfterAnother() {
  // In a table of 8 stages, index 8 gives 0 and a pass is complete, while index 9 gives 1. The
  // growth has to come before SetUpGods, which hands the stage's count to the gods.
  const bool passComplete = currentStageIndex % static_cast<int32_t>(currentStages.size()) == 0;
  if (gameMode == GameMode::ENDLESS && passComplete) GrowEndlessTable();
  SetUpGods();
}

// An ENDLESS gods stage spreads its own length over the endless attack; an
// ARCADE one is as long as its attack table says, whatever the stage says.
void GameManager::SetUpGods() {
  StageStruct& stage = currentStages[static_cast<size_t>(currentStageIndex) % currentStages.size()];
  if (gameMode == GameMode::ENDLESS) {
    godsManager->Initialize(GodsManager::GodsAttackType::GODS_TYPE_ENDLESS);
    godsManager->SetNumberOfShotsCurrentAttackType(stage.numObjectsToSpawn);
  } else {
    // The reference writes the table's shot count into the run copy, where CheckStageComplete and
    // the energy bar read it; the prepared tables stay as they were.
    stage.numObjectsToSpawn = godsManager->GetNumberOfShotsForAttackType(stage.godsAttackType);
    godsManager->Initialize(stage.godsAttackType);
  }
  godsManager->SetEnabled(true);
}

void GameManager::SpawnLightningFromPos(eng::Vec3 position, float speed) {
  eng::GameObject* bolt = scene().Instantiate(*lightningPrefab, position, 0);
  // No null check is needed here because Reflect demands a LightningScript on lightningPrefab.
  bolt->GetComponent<LightningScript>()->speed = speed;
  obstaclesSpawned += 1;
}

void GameManager::SpawnLightningAtPlayer(float speed) {
  const float heroY = orvane->transform().position().y;
  SpawnLightningFromPos(eng::Vec3{lightningPrefab->position.x, heroY, lightningPrefab->position.z},
                        speed);
}

void GameManager::SpawnLightningRandom(float speed) {
  const float y = scene().random().Range(lightningBottomTransform->position().y,
                                         lightningTopTransform->position().y);
  SpawnLightningFromPos(eng::Vec3{lightningPrefab->position.x, y, lightningPrefab->position.z},
                        speed);
}

void GameManager::SpawnLightningRandomAndAtPlayer(float speed) {
  // The clamp also corrects the field itself. With 30 the limit is 70: a roll below it picks a
  // random height, a roll from 70 up aims at the hero.
  lightningTargetPlayerPerc = std::clamp(lightningTargetPlayerPerc, 0, 100);
  if (scene().random().Range(0, 100) < 100 - lightningTargetPlayerPerc)
    SpawnLightningRandom(speed);
  else
    SpawnLightningAtPlayer(speed);
}

void GameManager::SpawnPhoenix() { SpawnBoss(StageType::PHOENIX); }
void GameManager::SpawnMedusa() { SpawnBoss(StageType::MEDUSA); }
void GameManager::SpawnDragon() { SpawnBoss(StageType::DRAGON); }
void GameManager::SpawnChimera() { SpawnBoss(StageType::CHIMERA); }
void GameManager::SpawnArgus() { SpawnBoss(StageType::ARGUS); }

// The template follows the type passed in but the count follows the current stage, so the two must
// agree. CheckBossTemplates has made sure that a boss used in a stage table has a template to
// dereference.
void GameManager::SpawnBoss(StageType type) {
  const StageTypeRules& rules = RulesOf(type);
  const eng::Template& boss = *(this->*rules.bossTemplate);
  scene().Instantiate(boss, boss.position, boss.rotation);
  this->*rules.bossCount = CurrentStage().numObjectsToSpawn;
}

// Gives null outside a boss stage and when no object carries the boss's tag, so callers must test
// the result.
eng::GameObject* GameManager::CurrentBoss() const {
  const StageTypeRules& rules = RulesOf(CurrentStage().type);
  return rules.IsBoss() ? scene().FindWithTag(rules.leftoverTag) : nullptr;
}

void GameManager::STAGEEVENT_StageStartCallbackHarpys() {
  SoundManager::PlaySoundFX(Sound::SOUND_FX_THUNDER_ENTER_HARPY_STAGE);
  STAGEEVENT_StageStartCallbackBossMusic();
}

void GameManager::STAGEEVENT_StageStartCallbackGods() {
  SoundManager::PlaySoundFX(Sound::SOUND_FX_THUNDER_ENTER_GOD_STAGE);
  FadeSky(kGodsSkyColor, 1.0f);
}

// AdvanceStage has just begun a 0.2-second fade back to the normal sky; FadeSky stops that one, so
// the red wins.
void GameManager::STAGEEVENT_StageStartCallbackArgus() { FadeSky(kArgusSkyColor, 1.0f); }

}  // namespace Orvane
