/*
 * Fills the panel after a run from the run manager's score and save data, and takes it away again
 * through HideGameOver, which also checks whether an interstitial is due. Start has to run first:
 * it finds the run manager and collects the switch pictures that the other methods rely on. Play
 * again and home start nothing themselves but leave a number on the run manager. The pet and
 * settings buttons work on the run manager's own save data, so the panel keeps no copy of it.
 */
#include "screens/InterfaceManager.h"

#include <string>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "persistence/SaveGame.h"
#include "engine/FieldReader.h"
#include "engine/Scene.h"
#include "screens/OnlineBestScore.h"
#include "screens/PetButton.h"
#include "screens/ShowAgain.h"

namespace Orvane {

namespace {

using SoundId = SoundManager::SoundId;

constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr eng::Color kNewBestYellow{1, 0.92156863f, 0.015686275f, 1};

void PlayButtonSound() { SoundManager::PlaySoundFX(SoundId::SOUND_FX_BUTTON_PRESS); }

}  // namespace

void InterfaceManager::Start() {
  gameManager = scene().FindWithTag(tags::kGameManager)->GetComponent<GameManager>();
  BuildRateDialog();
  // The build's one version, the same that --version prints.
  textGameVersion->text = std::string(GameManager::buildType) + "." + ORVANE_VERSION;
  gameObjectGameOver->SetActive(false);
  // Has to be filled before RefreshSoundButtons, which shows the saved settings on these pictures.
  // Reflect asks for an ImageArrayScript beside each of the three buttons.
  switchPictures = {buttonSoundFX->gameObject().GetComponent<ImageArrayScript>(),
                    buttonMusic->gameObject().GetComponent<ImageArrayScript>(),
                    buttonReduceFlashing->gameObject().GetComponent<ImageArrayScript>()};
  RefreshSoundButtons();
  button_DEBUGreset->gameObject().SetActive(!gameManager->IsProductionBuild());
  textCredits->gameObject().SetActive(false);
  textPetHelp->gameObject().SetActive(false);
}

void InterfaceManager::ShowGameOver() {
  const SaveData& save = gameManager->saveData;
  const bool endless = gameManager->gameMode == GameManager::GameMode::ENDLESS;
  scorePanel->SetActive(endless);
  arcadePanel->SetActive(!endless);
  // arcadeStage counts from 0, so a stored 2 reads "stage 3".
  if (!endless) textArcadeStage->text = "stage " + std::to_string(save.arcadeStage + 1);
  // Raised here, before HideGameOver makes the pacing check, so the run that has just ended is
  // already counted.
  numGamesPlayedSinceLastAd += 1;

  textCredits->gameObject().SetActive(false);
  textPetHelp->gameObject().SetActive(false);
  gameObject().SetActive(true);
  gameObjectGameOver->SetActive(true);
  imageDarken->gameObject().SetActive(true);
  buttonSettings->gameObject().SetActive(true);
  // The panel opens with the settings button showing and the switches folded away, whatever state
  // the last visit left them in.
  soundButtonsArea->SetActive(false);

  textScore->text = std::to_string(gameManager->score);
  textBest->text = std::to_string(save.bestScore);
  // The flashing may have been stopped while the scores were yellow, so each showing starts again
  // from white.
  SetScoreColor(kWhite);

  // Compares the pets that this run's score is worth with the run manager's count. A score worth 3
  // pets against a count of 2 lights the highlight; an equal count leaves it off.
  petHighlight->SetActive(gameManager->GetNumPetsUnlocked(gameManager->score) >
                          gameManager->numPetsUnlocked);

  textGameOverHeader->text = "game over";
  ShowSelectedPet(save.selectedPet);
  if (gameManager->newHighScore) {
    textGameOverHeader->text = "new best!";
    // The handle is kept because the routine has no end of its own and HideGameOver needs it to
    // stop the flashing.
    flashRoutine = StartRoutine(FlashNewBest());
  }
  // The same tune ends every run, new best or not.
  SoundManager::PlaySoundFX(SoundId::MUSIC_GAME_OVER_NEW_HIGH_SCORE);
  // ARCADE runs are not submitted, and neither are runs of a player who is not logged in.
  if (endless && gameManager->GameServices_IsLoggedIn())
    gameManager->GameServices_SubmitScore(gameManager->score);
  CheckForRatingPrompt();
}

void InterfaceManager::HideGameOver() {
  if (flashRoutine) StopRoutine(flashRoutine);
  gameObject().SetActive(false);
  gameObjectGameOver->SetActive(false);
  imageDarken->gameObject().SetActive(false);
  // Play again and home both come through here, so either of them can bring up an interstitial.
  CheckForShowingInterstitial();
}

void InterfaceManager::ButtonPressed_PlayAgain() {
  // 1 stands for play again and 2, in ButtonPressed_Home, for home. The number is set before the
  // panel goes, so it is in place by the time the interstitial check runs.
  gameManager->playAgainButtonPressed = 1;
  HideGameOver();
  PlayButtonSound();
}

void InterfaceManager::ButtonPressed_Home() {
  gameManager->playAgainButtonPressed = 2;
  HideGameOver();
  PlayButtonSound();
}

void InterfaceManager::ButtonPressed_Pet() {
  SaveData& save = gameManager->saveData;
  const int unlocked = gameManager->GetNumPetsUnlocked(save.bestScore);
  // Goes out at the first press, whether or not there is a pet to switch to.
  petHighlight->SetActive(false);
  if (unlocked > 0) {
    save.selectedPet = NextPetInCycle(save.selectedPet, unlocked);
  } else {
    ShowAgain(textPetHelp->gameObject());
    // The credits and the pet help are never left on together: whichever is shown turns the other
    // off, here and in ButtonPressed_Credits.
    textCredits->gameObject().SetActive(false);
  }
  ShowSelectedPet(save.selectedPet);
  gameManager->SetOrvanePet(save.selectedPet);
  PlayButtonSound();
  SaveGame::Instance->Save();
}

void InterfaceManager::ButtonPressed_Settings() {
  buttonSettings->gameObject().SetActive(false);
  soundButtonsArea->SetActive(true);
  // Read again at each opening, so the switches show the save data as it is now and not as it was
  // when they were last seen.
  RefreshSoundButtons();
  PlayButtonSound();
}

void InterfaceManager::ButtonPressed_SoundFX() {
  // The member pointer names the setting to change. The three switches share one helper and differ
  // only in this argument.
  PressSwitch(*gameManager, &SaveData::soundFXOn, switchPictures);
}

void InterfaceManager::ButtonPressed_Music() {
  PressSwitch(*gameManager, &SaveData::musicOn, switchPictures);
}

void InterfaceManager::ButtonPressed_ReduceFlashing() {
  PressSwitch(*gameManager, &SaveData::reduceFlashing, switchPictures);
}

void InterfaceManager::ButtonPressed_Credits() {
  textCredits->gameObject().SetActive(true);
  textPetHelp->gameObject().SetActive(false);
  PlayButtonSound();
}

void InterfaceManager::ButtonPressed_Leaderboards() {
  gameManager->GameServices_ShowLeaderboard();
  // Asks for the online best again, as the start screen does each time it is shown.
  RequestOnlineBestScore(*gameManager);
  PlayButtonSound();
}

// Leaves the switches and the pet button showing the old values, and saves
// nothing: the next save writes the defaults.
void InterfaceManager::ButtonPressed_DEBUG_Reset() {
  SaveGame::Instance->ResetProgress();
  PlayButtonSound();
}

void InterfaceManager::GotoGamePageInStore() {
  const auto& openUrl = scene().services().openUrl;
  // Without an openUrl service the call does nothing, just as with an empty page address.
  if (!storePageUrl.empty() && openUrl) openUrl(storePageUrl);
}

void InterfaceManager::RefreshSoundButtons() { switchPictures.Show(gameManager->saveData); }

void InterfaceManager::ShowSelectedPet(int pet) {
  ShowPetOnButton(*textPetButton, *imagePetButton, *imageArrayScriptPetButton, pet);
}

void InterfaceManager::SetScoreColor(const eng::Color& color) {
  textScore->color = color;
  textBest->color = color;
}

// Swaps the scores between white and yellow every flashDuration, yellow
// first, until HideGameOver stops it.
eng::Routine InterfaceManager::FlashNewBest() {
  double curTime = Now();
  int count = 0;
  while (true) {
    // With the default 0.5 the scores stay white for the first half second, then turn yellow, then
    // white again half a second later. The clock restarts from the current time, so one long frame
    // causes a single swap and not several to catch up.
    if (Now() - curTime > flashDuration) {
      curTime = Now();
      count = (count + 1) % 2;
    }
    SetScoreColor(count == 1 ? kNewBestYellow : kWhite);
    // Hands control back until the next frame; without it the endless loop would never let the
    // game go on.
    co_await eng::NextFrame{};
  }
}

void InterfaceManager::Reflect(eng::FieldReader& f) {
  f.Required("gameObjectGameOver", gameObjectGameOver);
  f.Required("buttonSettings", buttonSettings);
  f.Required("soundButtonsArea", soundButtonsArea);
  f.RequiredWith<ImageArrayScript>("buttonSoundFX", buttonSoundFX);
  f.RequiredWith<ImageArrayScript>("buttonMusic", buttonMusic);
  f.RequiredWith<ImageArrayScript>("buttonReduceFlashing", buttonReduceFlashing);
  f.Required("imageDarken", imageDarken);
  f.Required("textGameOverHeader", textGameOverHeader);
  f.Required("scorePanel", scorePanel);
  f.Required("arcadePanel", arcadePanel);
  f.Required("textArcadeStage", textArcadeStage);
  f.Required("textScore", textScore);
  f.Required("textBest", textBest);
  f.Duration("flashDuration", flashDuration);
  f.Required("textPetButton", textPetButton);
  f.Required("imagePetButton", imagePetButton);
  f.Required("imageArrayScriptPetButton", imageArrayScriptPetButton);
  f.Required("petHighlight", petHighlight);
  f.Required("button_DEBUGreset", button_DEBUGreset);
  f.Required("textCredits", textCredits);
  f.Required("textPetHelp", textPetHelp);
  f.Required("textGameVersion", textGameVersion);
  f.Field("storePageUrl", storePageUrl);
  f.Field("numGamesPlayedSinceLastAd", numGamesPlayedSinceLastAd);
  f.Field("lastAdShowedTime", lastAdShowedTime);
  // Start uses the object with this tag straight away, so the need for it is declared with the
  // other required references.
  f.NeedsTagged<GameManager>(tags::kGameManager);
}

// The strings are the names these handlers are registered under, so a renamed handler needs its
// string, and whatever refers to that string, kept in step.
void InterfaceManager::Methods(eng::MethodTable& t) {
  t.Add("ButtonPressed_PlayAgain", [this] { ButtonPressed_PlayAgain(); });
  t.Add("ButtonPressed_Home", [this] { ButtonPressed_Home(); });
  t.Add("ButtonPressed_Pet", [this] { ButtonPressed_Pet(); });
  t.Add("ButtonPressed_Settings", [this] { ButtonPressed_Settings(); });
  t.Add("ButtonPressed_SoundFX", [this] { ButtonPressed_SoundFX(); });
  t.Add("ButtonPressed_Music", [this] { ButtonPressed_Music(); });
  t.Add("ButtonPressed_ReduceFlashing", [this] { ButtonPressed_ReduceFlashing(); });
  t.Add("ButtonPressed_Credits", [this] { ButtonPressed_Credits(); });
  t.Add("ButtonPressed_Leaderboards", [this] { ButtonPressed_Leaderboards(); });
  t.Add("ButtonPressed_DEBUG_Reset", [this] { ButtonPressed_DEBUG_Reset(); });
  t.Add("GotoGamePageInStore", [this] { GotoGamePageInStore(); });
}

}  // namespace Orvane
