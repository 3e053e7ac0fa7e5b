#include <algorithm>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "hero/PlayerScript.h"
#include "persistence/SaveGame.h"
#include "engine/Scene.h"
#include "screens/InterfaceManager.h"

namespace Orvane {

namespace {

using Sound = SoundManager::SoundId;

// The line after level `levelsDone`; a table with more levels than lines
// keeps repeating the last one.
const std::string& LineAfterLevel(const std::vector<std::string>& lines, int32_t levelsDone) {
  const size_t index = static_cast<size_t>(std::max(levelsDone - 1, 0));
  return lines[std::min(index, lines.size() - 1)];
}

}  // namespace

void GameManager::StepNextArcadeStageInit() {
  RestoreSkyColor();
  SoundManager::PlaySoundFX(Sound::MUSIC_GAME_OVER);
  orvane->StartAutoFlap();
  gameState = GameState::NEXT_ARCADE_STAGE_RUN;
}

// The hero flies off to the right; once he is out, the level summary or, after
// the last level, the completion screen follows.
void GameManager::StepNextArcadeStageRun() {
  eng::Vec3 hero = orvane->transform().position();
  hero.x += orvaneLeavesScreenArcadeSpeed * DeltaTime();
  orvane->transform().SetPosition(hero);
  if (hero.x < orvaneRightmostTransformArcade->position().x) return;
  if (!lastLevelDone_) {
    // arcadeStage was already moved past the finished level.
    ShowLevelComplete(saveData.arcadeStage);
    gameState = GameState::NEXT_ARCADE_STAGE_CLEANUP;
    return;
  }
  // The record was put back to the first level when the last one ended.
  lastLevelDone_ = false;
  SoundManager::StopSoundFX(Sound::SOUND_MUSIC_PET_UNLOCK);
  gameState = GameState::ARCADE_MODE_COMPLETE_INIT;
}

void GameManager::ShowLevelComplete(int32_t levelsDone) {
  textStageArcadeStageComplete->text = "stage " + std::to_string(levelsDone) + " complete!";
  textStageArcadeStageComplete->gameObject().SetActive(true);
  textDaedalus->text = LineAfterLevel(daedalusLines, levelsDone);
  textMinos->text = LineAfterLevel(minosLines, levelsDone);
  arcadeStageCompleteScreen->SetActive(true);
  if (levelsDone == 1) textArcadeStageUnlockedEndless->gameObject().SetActive(true);
  SoundManager::PlaySoundFX(Sound::SOUND_MUSIC_PET_UNLOCK, true);
}

void GameManager::StepNextArcadeStageSummaryRun() {
  if (!scene().TapThisFrame()) return;
  SoundManager::StopSoundFX(Sound::SOUND_MUSIC_PET_UNLOCK);
  arcadeStageCompleteScreen->SetActive(false);
  textArcadeStageUnlockedEndless->gameObject().SetActive(false);
  if (interfaceManager) {
    interfaceManager->numGamesPlayedSinceLastAd += 1;
    interfaceManager->CheckForShowingInterstitial();
  }
  gameState = GameState::NEXT_ARCADE_STAGE_SUMMARY_CLEANUP;
}

// The next level starts at the tap prompt; the hero keeps what health he has.
void GameManager::StepNextArcadeStageSummaryCleanup() {
  ShowArcadeStageNumber();
  orvane->PlayerResetStartPosition();
  nextPillarTime = Now();
  nextHarpyTime = Now() + 1.0;
  obstaclesSpawned = 0;
  obstaclesPast = 0;
  gameState = GameState::WAIT_FOR_FLAP_INIT;
}

void GameManager::StepArcadeModeCompleteInit() {
  SoundManager::PlaySoundFX(Sound::MUSIC_ORVANE_ESCAPES_TOWER, true, 0.0f, 1.0f);
  SoundManager::FadeInSoundFX(Sound::MUSIC_ORVANE_ESCAPES_TOWER, 0.75f, 1.0f);
  orvane->StartAutoFlap();
  arcadeGameCompleteScreen->SetActive(true);
  const int32_t deaths = saveData.arcadeDeaths;
  textArcadeGameCompleteParishedXTimes->text =
      "You Parished " + std::to_string(deaths) + " Time" + (deaths == 1 ? "" : "s") + ".";
  saveData.arcadeDeaths = 0;
  SaveGame::Instance->Save();
  gameState = GameState::ARCADE_MODE_COMPLETE_RUN;
}

}  // namespace Orvane
