#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "persistence/SaveGame.h"
#include "platform/engine/Scene.h"
#include "presentation/MyTween.h"

namespace Orvane {

namespace {

using Sound = SoundManager::SoundId;

// Pillar gaps stay within the height the hero can fly through.
constexpr float kPillarLowestY = -3.3f;
constexpr float kPillarHighestY = 2.0f;

}  // namespace

// The scene gives boss stages in attacks; their obstacles are more: the
// chimera's special attack adds its swipes, Medusa's final charge one more,
// and a dragon stage counts three fireballs to each attack.
void GameManager::AdjustStageTables() {
  const auto adjust = [](std::vector<StageStruct>& table) {
    for (StageStruct& s : table) {
      switch (s.type) {
        case StageType::CHIMERA: s.numObjectsToSpawn += numSpecialSwipes; break;
        case StageType::MEDUSA: s.numObjectsToSpawn += 1; break;
        case StageType::DRAGON: s.numObjectsToSpawn *= 3; break;
        default: break;
      }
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
    if (CurrentStage().type == StageType::PILLARS) SpawnPillar();
    if (CurrentStage().type == StageType::GODS) SetUpGods();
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
  const StageStruct& stage = CurrentStage();
  switch (stage.type) {
    case StageType::HARPYS:
      if (Now() > nextHarpyTime && obstaclesSpawned < stage.numObjectsToSpawn) SpawnHarpy();
      break;
    case StageType::PILLARS:
      if (Now() > nextPillarTime && obstaclesSpawned < stage.numObjectsToSpawn) SpawnPillar();
      break;
    default:
      break;
  }
}

bool GameManager::CheckStageComplete() {
  if (obstaclesPast != CurrentStage().numObjectsToSpawn) return false;
  SetBossEnergyVisible(false);
  SoundManager::FadeOutSoundFX(Sound::MUSIC_BOSS_LOOP, 1.0f);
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
  if (CurrentStage().type == StageType::HARPYS) SetBossEnergyVisible(true);
  // A pass through the ENDLESS table is complete when its gods come round
  // again at the top of the table: every stage then grows.
  const bool passComplete = currentStageIndex % static_cast<int32_t>(currentStages.size()) == 0;
  if (CurrentStage().type == StageType::GODS && gameMode == GameMode::ENDLESS && passComplete)
    GrowEndlessTable();
  if (CurrentStage().type == StageType::GODS) SetUpGods();
  RestoreSkyColor();
  BeginStage();
}

void GameManager::GrowEndlessTable() {
  for (StageStruct& s : currentStages)
    s.numObjectsToSpawn +=
        numObstaclesIncreasePerRound * (s.type == StageType::DRAGON ? 3 : 1);
}

// The last stage of an ARCADE level has ended: the next level is reached and,
// unless this was the last one, saved and copied at once. The last level is
// saved by the fly-off, which puts the level back to the first.
void GameManager::EndArcadeLevel() {
  const int32_t levels = static_cast<int32_t>(stagesArcadeList.size());
  if (saveData.arcadeStage < levels - 1) {
    saveData.arcadeStage += 1;
    saveData.endlessUnlocked = 1;
    GameServices_SubmitArcadeStage(saveData.arcadeStage);
    SaveGame::Instance->Save();
    MakeRunCopy();
    currentStageIndex = 0;
  } else {
    // Not saved here: the fly-off after the last level starts over and saves.
    saveData.arcadeStage += 1;
    GameServices_SubmitArcadeStage(saveData.arcadeStage);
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
  for (const auto& r : {sky1Renderer, sky2Renderer, skyTopRenderer})
    StartRoutine(SpriteRendererColorTransition(r, skyStartColor, 0.2f, {}));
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

}  // namespace Orvane
