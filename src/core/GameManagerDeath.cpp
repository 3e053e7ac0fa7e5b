#include <limits>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "enemies/GodsManager.h"
#include "hero/OrvanePet.h"
#include "hero/PlayerScript.h"
#include "persistence/SaveGame.h"
#include "engine/Scene.h"
#include "screens/InterfaceManager.h"
#include "screens/PetUnlockScreen.h"

namespace Orvane {

namespace {

using Sound = SoundManager::SoundId;

constexpr int kHealthIcons = 3;
constexpr float kLostHealthAlpha = 0.1f;

// How many of the three icons stand for lost health; anything but 1 to 3
// health left shows all three as lost.
int LostIcons(int32_t health) {
  switch (health) {
    case 3: return 0;
    case 2: return 1;
    case 1: return 2;
    default: return kHealthIcons;
  }
}

// A counter that has reached the largest stored number stays there.
void AddOneUpToTheLimit(int32_t& counter) {
  if (counter < std::numeric_limits<int32_t>::max()) counter += 1;
}

}  // namespace

void GameManager::UpdateHealthIcons() {
  eng::Color full = imageHealth[0]->color;
  full.a = 1;
  eng::Color lost = full;
  lost.a = kLostHealthAlpha;
  const int firstLost = kHealthIcons - LostIcons(orvane->healthCurrent);
  for (int i = 0; i < kHealthIcons; ++i)
    imageHealth[static_cast<size_t>(i)]->color = i < firstLost ? full : lost;
}

// A player who asked for less flashing gets a slow dimming and a small shake.
void GameManager::StartDying() {
  const bool gentle = saveData.reduceFlashing == 1;
  eng::Color flashEnd{1, 1, 1, 0};
  if (gentle) {
    flashEnd = gentleFlashColor;
    flashEnd.a = 0;
  }
  flashScreenImage->color = gentle ? gentleFlashColor : flashScreenStartColor;
  flashScreenImage->gameObject().SetActive(true);
  StartRoutine(ImageColorTransition(flashScreenImage, flashEnd, gentle ? gentleFlashSeconds : 0.5f,
                                    [this] { HideFlashScreen(); }));
  StartRoutine(CameraShake(scene(), *this, gentle ? gentleShakeStrength : 1.0f));
  orvane->Die();
  // The pause after a level is over for good once the hero falls.
  levelCompleteWaiting = false;
  gameState = GameState::DYING_INIT;
}

void GameManager::HideFlashScreen() { flashScreenImage->gameObject().SetActive(false); }

// The fall is over: the run is settled and saved, then new pets are shown
// before the game-over panel.
void GameManager::StepDyingCleanup() {
  SoundManager::StopSoundFX(Sound::MUSIC_BOSS_LOOP);
  textScore->gameObject().SetActive(false);
  if (score > saveData.bestScore) {
    saveData.bestScore = score;
    newHighScore = true;
  }
  if (gameMode == GameMode::ARCADE) AddOneUpToTheLimit(saveData.arcadeDeaths);
  AddOneUpToTheLimit(saveData.numGamesPlayed);
  SaveGame::Instance->Save();
  const int32_t unlockedNow = GetNumPetsUnlocked(score);
  if (numPetsUnlocked < unlockedNow) {
    petUnlockScreenScript->Initialize(numPetsUnlocked, unlockedNow);
    petUnlockScreenScript->gameObject().SetActive(true);
    gameState = GameState::PET_UNLOCKED;
    return;
  }
  if (interfaceManager) interfaceManager->ShowGameOver();
  gameState = GameState::GAME_OVER;
}

void GameManager::StepPetUnlocked() {
  if (!petUnlockScreenScript->showedAllUnlocks) return;
  petUnlockScreenScript->gameObject().SetActive(false);
  if (interfaceManager) interfaceManager->ShowGameOver();
  gameState = GameState::GAME_OVER;
}

// Play again goes straight to the flap prompt, keeping the mode; home goes
// back to the start screen.
void GameManager::StepGameOver() {
  if (playAgainButtonPressed < 1) return;
  SoundManager::StopAllSounds();
  numPetsUnlocked = GetNumPetsUnlocked(saveData.bestScore);
  textTapToFly->text = "Tap, Tap, Tap...";
  ResetRun();
  orvane->PlayerReset();
  orvane->StartAutoFlap();
  orvane->spriteRenderer->SetEnabled(false);
  if (saveData.selectedPet != 0) orvanePet->ResetPet();
  SoundManager::StopSoundFX(Sound::MUSIC_BOSS_LOOP);
  // The start screen shows no health; the next run shows it as it leaves the tower.
  if (playAgainButtonPressed == 2) healthArea->SetActive(false);
  gameState =
      playAgainButtonPressed == 1 ? GameState::WAIT_FOR_FLAP_INIT : GameState::PRE_GAME_INIT;
  playAgainButtonPressed = 0;
}

// The game-over state then takes it home as the panel's home button does;
// until that next frame, what is in flight stands down as after a death.
void GameManager::LeaveRunForHome() {
  gameOver = true;
  godsManager->SetEnabled(false);
  StopRoutine(handTouchRoutine);
  for (eng::GameObject* shown :
       {&textTapToFly->gameObject(), &imageArrayScriptHandTouch->gameObject(),
        &textStage->gameObject(), &textStageArcadeNumber->gameObject(), healthArea.Get()})
    shown->SetActive(false);
  playAgainButtonPressed = 2;
  gameState = GameState::GAME_OVER;
}

void GameManager::ButtonPressed_HomeArcadeComplete() {
  playAgainButtonPressed = 2;
  arcadeGameCompleteScreen->SetActive(false);
  SoundManager::PlaySoundFX(Sound::SOUND_FX_BUTTON_PRESS);
}

}  // namespace Orvane
