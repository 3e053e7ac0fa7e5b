#include <array>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "persistence/SaveGame.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "presentation/MyTween.h"

namespace Orvane {

namespace {

using Sound = SoundManager::SoundId;

// Pillar gaps stay within the height the hero can fly through.
constexpr float kPillarLowestY = -3.3f;
constexpr float kPillarHighestY = 2.0f;

}  // namespace

// The scene gives boss stages in attacks; the run counts their obstacles.
void GameManager::AdjustStageTables() {
  const auto adjust = [](std::vector<StageStruct>& table) {
    for (StageStruct& s : table) {
      const StageTypeRules& rules = RulesOf(s.type);
      s.numObjectsToSpawn = s.numObjectsToSpawn * rules.countFactor + rules.countExtra;
    }
  };
  adjust(stages);
  for (StageArrayClass& level : stagesArcadeList) adjust(level.stageStructs);
}

// Everything a run changes in its stages stays in this copy, so every run
// starts again from the prepared tables.
void GameManager::MakeRunCopy() {
  currentStages = gameMode == GameMode::ARCADE
                      ? stagesArcadeList[static_cast<size_t>(saveData.arcadeStage)].stageStructs
                      : stages;
}

const GameManager::StageStruct& GameManager::CurrentStage() const {
  return currentStages[static_cast<size_t>(currentStageIndex) % currentStages.size()];
}

void GameManager::StepStage() {
  if (stageStartPending) {
    // The first frame of a run or level only opens its first stage.
    stageStartPending = false;
    if (const auto open = RulesOf(CurrentStage().type).openFirst) (this->*open)();
    return;
  }
  UpdateBossEnergyBar();
  if (levelCompleteWaiting) {
    if (Now() - levelCompleteTime > levelCompleteDelay) {
      levelCompleteWaiting = false;
      gameState = GameState::NEXT_ARCADE_STAGE_INIT;
    }
    return;
  }
  if (CheckStageComplete()) return;
  // Bosses and the gods act by themselves; timed stages spawn from here.
  if (const auto step = RulesOf(CurrentStage().type).step) (this->*step)();
}

void GameManager::StepPillarSpawns() {
  if (Now() > nextPillarTime && obstaclesSpawned < CurrentStage().numObjectsToSpawn) SpawnPillar();
}

bool GameManager::CheckStageComplete() {
  if (obstaclesPast != CurrentStage().numObjectsToSpawn) return false;
  SetBossEnergyVisible(false);
  SoundManager::FadeOutSoundFX(Sound::MUSIC_BOSS_LOOP, 1.0f);
  // A boss that has already gone is skipped.
  if (const auto orderExit = RulesOf(CurrentStage().type).orderExit)
    if (eng::GameObject* boss = CurrentBoss()) orderExit(*boss);
  const bool levelGoesOn = currentStageIndex < static_cast<int32_t>(currentStages.size()) - 1;
  if (gameMode == GameMode::ENDLESS || levelGoesOn)
    AdvanceStage();
  else
    EndArcadeLevel();
  return true;
}

void GameManager::AdvanceStage() {
  currentStageIndex += 1;
  nextPillarTime = Now();
  nextHarpyTime = Now() + 1.0;
  obstaclesSpawned = 0;
  obstaclesPast = 0;
  const StageTypeRules& rules = RulesOf(CurrentStage().type);
  if (rules.showsProgressBar) SetBossEnergyVisible(true);
  if (rules.openNext) (this->*rules.openNext)();
  RestoreSkyColor();
  BeginStage();
}

void GameManager::GrowEndlessTable() {
  for (StageStruct& s : currentStages)
    s.numObjectsToSpawn += numObstaclesIncreasePerRound * RulesOf(s.type).growthFactor;
}

// The last stage of an ARCADE level has ended: the next level is reached,
// saved and copied at once. After the last level the arcade game is complete
// there and then: the stored level goes back to the first and is saved, so a
// death in the pause before the fly-off can neither save nor replay a level
// past the end.
void GameManager::EndArcadeLevel() {
  const int32_t levels = static_cast<int32_t>(stagesArcadeList.size());
  GameServices_SubmitArcadeStage(saveData.arcadeStage + 1);
  lastLevelDone_ = saveData.arcadeStage >= levels - 1;
  if (lastLevelDone_) {
    saveData.arcadeStage = 0;
  } else {
    saveData.arcadeStage += 1;
    saveData.endlessUnlocked = 1;
  }
  SaveGame::Instance->Save();
  if (!lastLevelDone_) {
    MakeRunCopy();
    currentStageIndex = 0;
  }
  levelCompleteWaiting = true;
  levelCompleteTime = Now();
}

void GameManager::BeginStage() {
  const StageStruct& stage = CurrentStage();
  textStage->text = stage.name;
  textStage->gameObject().SetActive(true);
  textStageTween->SetEnabled(true);
  stage.stageStartCallback.Invoke();
}

void GameManager::RestoreSkyColor() {
  if (CurrentStage().type == StageType::GODS) return;
  FadeSky(skyStartColor, 0.2f);
}

// The sky follows the newest fade: one still running from a stage that was
// over before it finished would otherwise win over the next stage's.
void GameManager::FadeSky(eng::Color to, float seconds) {
  const std::array renderers{sky1Renderer, sky2Renderer, skyTopRenderer};
  for (size_t i = 0; i < renderers.size(); ++i) {
    if (skyFades_[i].Running()) StopRoutine(skyFades_[i]);
    skyFades_[i] = StartRoutine(SpriteRendererColorTransition(renderers[i], to, seconds, {}));
  }
}

void GameManager::SetBossEnergyVisible(bool shown) { bossEnergyParent->SetActive(shown); }

// The bar empties from full to nothing as the stage is passed.
void GameManager::UpdateBossEnergyBar() {
  const StageStruct& stage = CurrentStage();
  if (stage.numObjectsToSpawn < 1) return;
  const float left =
      1.0f - static_cast<float>(obstaclesPast) / static_cast<float>(stage.numObjectsToSpawn);
  bossEnergyRect->size = eng::Vec2{bossEnergyFullSize.x * left, bossEnergyFullSize.y};
}

void GameManager::SpawnPillar() {
  nextPillarTime = Now() + spawnTimeBetweenPillars;
  const float y = scene().random().Range(kPillarLowestY, kPillarHighestY);
  const eng::Vec3 at{pillarPrefab->position.x, y, pillarPrefab->position.z};
  scene().Instantiate(*pillarPrefab, at, 0);
  obstaclesSpawned += 1;
}

void GameManager::STAGEEVENT_StageStartCallbackBossMusic() {
  SoundManager::PlaySoundFX(Sound::MUSIC_BOSS_LOOP, true, 0.1f, 1.0f);
  SoundManager::FadeInSoundFX(Sound::MUSIC_BOSS_LOOP, 1.0f, 1.0f);
}

void GameManager::CheckBossTemplates(eng::FieldReader& f) {
  CheckBossTemplatesOf(f, stages, f.path() + ".stages");
  for (size_t i = 0; i < stagesArcadeList.size(); ++i)
    CheckBossTemplatesOf(f, stagesArcadeList[i].stageStructs,
                         f.path() + ".stagesArcadeList[" + std::to_string(i) + "].stageStructs");
}

// The tables are read before the templates are linked, so the check waits
// for the links.
void GameManager::CheckBossTemplatesOf(eng::FieldReader& f, const std::vector<StageStruct>& table,
                                       const std::string& where) {
  for (size_t i = 0; i < table.size(); ++i) {
    const StageTypeRules& rules = RulesOf(table[i].type);
    if (!rules.IsBoss()) continue;
    f.CheckWhenLinked(where + "[" + std::to_string(i) + "].type", [this, &rules] {
      if (this->*rules.bossTemplate) return std::string();
      return "a " + std::string(rules.bossTemplateField) + " on the GameManager for a " +
             std::string(NameOf(rules.type)) + " stage";
    });
  }
}

}  // namespace Orvane
