/*
 * Runs the start screen from the save data that the run manager holds. OnEnable looks that manager
 * up, and Update and the button handlers do nothing while there is none. The best score is read
 * again at every update, so a score that arrives late still changes the lock and the text. Both
 * mode buttons go through StartGame, which raises the static flag and hides the screen.
 */
#include "screens/GameStartScreenManager.h"

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "persistence/SaveGame.h"
#include "engine/FieldReader.h"
#include "engine/Scene.h"
#include "engine/TextTemplate.h"
#include "screens/OnlineBestScore.h"
#include "screens/PetButton.h"
#include "screens/ShowAgain.h"

namespace Orvane {

namespace {

void PlayButtonSound() {
  SoundManager::PlaySoundFX(SoundManager::SoundId::SOUND_FX_BUTTON_PRESS);
}

}  // namespace

void GameStartScreenManager::OnEnable() {
  // Comes before the lookup, so the notice is dealt with even when no run manager is found.
  ShowRepairNoticeOnce();
  eng::GameObject* holder = scene().FindWithTag(tags::kGameManager);
  gameManager = holder ? holder->GetComponent<GameManager>() : nullptr;
  if (!gameManager) return;
  ShowSelectedPet(gameManager->saveData.selectedPet);
  RequestOnlineBestScore(*gameManager);
}

// A best brought in from the game services shows as soon as it arrives.
void GameStartScreenManager::Update() {
  if (!gameManager) return;
  imageEndlessLock->gameObject().SetActive(!EndlessOpen());
  ShowBest();
}

void GameStartScreenManager::ShowBest() {
  const int32_t best = gameManager->saveData.bestScore;
  // Zero counts as no best yet and hides the text. With the default template a best of 12 reads
  // "best 12".
  textBest->gameObject().SetActive(best > 0);
  if (best > 0) textBest->text = eng::FillIn(bestText, {{"best", std::to_string(best)}});
}

// A best score brought in from an older save opens ENDLESS as well.
bool GameStartScreenManager::EndlessOpen() const {
  const SaveData& save = gameManager->saveData;
  return save.endlessUnlocked != 0 || save.bestScore != 0;
}

void GameStartScreenManager::ButtonPressed_Arcade() {
  if (!gameManager) return;
  gameManager->gameMode = GameManager::GameMode::ARCADE;
  PlayButtonSound();
  StartGame();
}

void GameStartScreenManager::ButtonPressed_Endless() {
  if (!gameManager) return;
  // A locked press returns before StartGame, so neither the mode nor GameStartPressed changes.
  if (!EndlessOpen()) {
    ShowHelp("Defeat a Boss in Arcade mode to unlock Endless mode.");
    PlayButtonSound();
    return;
  }
  StartGame();
  // The run manager polls GameStartPressed, so a mode set after StartGame but within the same
  // press is in place when the flag is read.
  gameManager->gameMode = GameManager::GameMode::ENDLESS;
  PlayButtonSound();
}

void GameStartScreenManager::ButtonPressed_Pet() {
  if (!gameManager) return;
  SaveData& save = gameManager->saveData;
  // The count follows the best score, so a higher best also widens the cycle of pets. With none
  // unlocked the stored choice stays as it was, and is still shown, applied and saved below.
  const int unlocked = gameManager->GetNumPetsUnlocked(save.bestScore);
  if (unlocked > 0)
    save.selectedPet = NextPetInCycle(save.selectedPet, unlocked);
  else
    ShowHelp("Defeat Bosses in Endless mode to unlock pets.");
  ShowSelectedPet(save.selectedPet);
  gameManager->SetOrvanePet(save.selectedPet);
  PlayButtonSound();
  SaveGame::Instance->Save();
}

void GameStartScreenManager::ButtonPressed_Leaderboards() {
  if (!gameManager) return;
  gameManager->GameServices_ShowLeaderboard();
  PlayButtonSound();
}

// Hiding the screen at once keeps a second press from reaching it before the
// run manager has started the game.
void GameStartScreenManager::StartGame() {
  GameStartPressed = true;
  gameObject().SetActive(false);
  // Switched off by itself, so that an old hint is not standing there when the screen comes back.
  textHelp->gameObject().SetActive(false);
}

void GameStartScreenManager::ShowHelp(const char* message) {
  textHelp->text = message;
  ShowAgain(textHelp->gameObject());
}

void GameStartScreenManager::ShowRepairNoticeOnce() {
  // Only the first call asks for a notice. Later calls get an empty string, which clears the text
  // and hides its object; the flag is set even if the first notice was empty.
  const std::string notice =
      !repairNoticeShown_ && SaveGame::Instance ? SaveGame::Instance->RepairNotice() : "";
  repairNoticeShown_ = true;
  textRepairNotice->text = notice;
  textRepairNotice->gameObject().SetActive(!notice.empty());
}

void GameStartScreenManager::ShowSelectedPet(int pet) {
  ShowPetOnButton(*textPetButton, *imagePetButton, *imageArrayScriptPetButton, pet);
}

void GameStartScreenManager::Reflect(eng::FieldReader& f) {
  f.Required("imageArrayScriptPetButton", imageArrayScriptPetButton);
  f.Required("textPetButton", textPetButton);
  f.Required("imagePetButton", imagePetButton);
  f.Required("imageEndlessLock", imageEndlessLock);
  f.Required("textHelp", textHelp);
  f.Required("textBest", textBest);
  f.Field("bestText", bestText);
  f.Required("textRepairNotice", textRepairNotice);
}

void GameStartScreenManager::Methods(eng::MethodTable& t) {
  t.Add("ButtonPressed_Arcade", [this] { ButtonPressed_Arcade(); });
  t.Add("ButtonPressed_Endless", [this] { ButtonPressed_Endless(); });
  t.Add("ButtonPressed_Pet", [this] { ButtonPressed_Pet(); });
  t.Add("ButtonPressed_Leaderboards", [this] { ButtonPressed_Leaderboards(); });
}

}  // namespace Orvane
