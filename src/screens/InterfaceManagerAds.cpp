#include <string>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "persistence/GameConfig.h"
#include "persistence/SaveGame.h"
#include "engine/Advertising.h"
#include "engine/Scene.h"
#include "screens/InterfaceManager.h"

namespace Orvane {

namespace {

// The prompt waits until the game has run this long in this launch...
constexpr float kRatingPromptAfterSeconds = 300.0f;
// ...and goes only to players who have done well, after a good run.
constexpr int32_t kRatingPromptBestScore = 16;
constexpr int32_t kRatingPromptRunScore = 11;
// After "Later" the prompt may come back from the third day on.
constexpr int32_t kRatingPromptRestDays = 2;

// The live remote values; the built-in ones where the run manager has no
// remote configuration beside it.
GameConfigValues PacingValues(const GameManager& gm) {
  if (const GameConfig* config = gm.gameConfigScript.Get()) return config->gameConfig;
  return GameConfigValues::From(GameConfigParams{});
}

// What our own card between runs may tell the player: in ARCADE the level he
// is about to play, always his record so far.
eng::TextValues CardValues(const GameManager& gm) {
  const SaveData& save = gm.saveData;
  eng::TextValues values{
      {"runs", std::to_string(save.numGamesPlayed)},
      {"deaths", std::to_string(save.arcadeDeaths)},
      {"best", std::to_string(save.bestScore)},
      {"pets", std::to_string(gm.GetNumPetsUnlocked(save.bestScore))},
      {"petsTotal", std::to_string(gm.pets.size())},
  };
  const int32_t level = save.arcadeStage;
  if (gm.gameMode == GameManager::GameMode::ARCADE && level >= 0 &&
      level < static_cast<int32_t>(gm.stagesArcadeList.size())) {
    const GameManager::StageArrayClass& next = gm.stagesArcadeList[static_cast<size_t>(level)];
    values["level"] = std::to_string(level + 1);
    values["levelName"] = next.name;
    values["levelTip"] = next.tip;
  }
  return values;
}

}  // namespace

// Times are compared as floats of game time, as the pacing clock is kept.
bool InterfaceManager::CheckForShowingInterstitial() {
  const GameConfigValues pacing = PacingValues(*gameManager);
  if (gameManager->gameMode == GameManager::GameMode::ENDLESS &&
      gameManager->saveData.bestScore <= pacing.minScoreBeforeForcedInterstitials)
    return false;
  if (static_cast<float>(Now()) - lastAdShowedTime <= static_cast<float>(pacing.secondsBetweenAds))
    return false;
  if (numGamesPlayedSinceLastAd < pacing.numGamesNeededBetweenAds) return false;
  // Nothing changes when none is ready, so the next check tries again.
  eng::Advertising* ads = scene().FindAdvertising();
  if (!ads || !ads->IsInterstitialReady()) return true;
  SoundManager::MuteAllSoundFX();
  SoundManager::MuteAllMusic();
  ++adsShown;
  ads->SetCardValues(CardValues(*gameManager));
  ads->ShowInterstitial([self = eng::Ref<InterfaceManager>(this)] {
    if (self) self->InterstitialClosed();
  });
  return true;
}

// A switch the player turned off stays muted.
void InterfaceManager::InterstitialClosed() {
  lastAdShowedTime = static_cast<float>(Now());
  numGamesPlayedSinceLastAd = 0;
  const SaveData& save = gameManager->saveData;
  if (save.soundFXOn == 1) SoundManager::UnMuteAllSoundFX();
  if (save.musicOn == 1) SoundManager::UnMuteAllMusic();
}

// A day number below the stored one means the year has turned since.
void InterfaceManager::CheckForRatingPrompt() {
  if (showedRateDialogThisRun) return;
  if (static_cast<float>(Now()) <= kRatingPromptAfterSeconds) return;
  const SaveData& save = gameManager->saveData;
  if (save.ratedGameState != 0) return;
  const int32_t today = TodayOf(scene());
  if (today <= save.ratedGameDayOfYear + kRatingPromptRestDays && today >= save.ratedGameDayOfYear)
    return;
  if (save.bestScore < kRatingPromptBestScore || gameManager->score < kRatingPromptRunScore) return;
  rateDialog.Show(scene());
  showedRateDialogThisRun = true;
}

void InterfaceManager::BuildRateDialog() {
  rateDialog = eng::NativeDialog(
      "Howdy!", "It looks like you are having fun!\n\nCould you take a moment to rate the game?");
  // The answer comes from outside the frame loop; the interface may be gone.
  const eng::Ref<InterfaceManager> self(this);
  rateDialog.SetAffirmativeButton("Yes!", [self] {
    if (self) self->MNDRateYes();
  });
  rateDialog.SetNeutralButton("Later", [self] {
    if (self) self->MNDRateLater();
  });
  rateDialog.SetNegativeButton("No", [self] {
    if (self) self->MNDRateNo();
  });
}

void InterfaceManager::MNDRateYes() {
  GotoGamePageInStore();
  AnswerRating(1);
}

void InterfaceManager::MNDRateLater() { AnswerRating(0); }

void InterfaceManager::MNDRateNo() { AnswerRating(-1); }

void InterfaceManager::AnswerRating(int32_t ratedState) {
  SaveData& save = gameManager->saveData;
  save.ratedGameState = ratedState;
  save.ratedGameDayOfYear = TodayOf(scene());
  SaveGame::Instance->Save();
}

void InterfaceManager::WriteAdsReport(eng::ReportObject line) const {
  line.Set("adsShown", adsShown);
  line.Set("numGamesPlayedSinceLastAd", numGamesPlayedSinceLastAd);
  line.Set("lastAdShowedTime", lastAdShowedTime);
}

}  // namespace Orvane
