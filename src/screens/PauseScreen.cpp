/*
 * Moves a run between running, held and counting down, and keeps the scene's pause, the sound, the
 * modal screen and the pause button in step with that state. Update watches for the pause key
 * while the run goes on; UpdateWhilePaused takes the key during a hold, where it starts the count,
 * and during the count, where it holds the run again. Pause, BeginCountdown and Resume make every
 * change of state, so buttons, key and window news all end in one of them.
 */
#include "screens/PauseScreen.h"

#include <cmath>
#include <string>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "engine/FieldReader.h"
#include "engine/Scene.h"
#include "screens/InterfaceManager.h"

namespace Orvane {

namespace {

using SoundId = SoundManager::SoundId;

constexpr int kCountFrom = 3;

void PlayButtonSound() { SoundManager::PlaySoundFX(SoundId::SOUND_FX_BUTTON_PRESS); }

}  // namespace

void PauseScreen::Start() {
  gameManager_ = scene().FindWithTag(tags::kGameManager)->GetComponent<GameManager>();
  screen->SetActive(false);
  pauseButton->SetActive(false);
}

bool PauseScreen::RunCanPause() const {
  // The window's news can come before the first frame, and so before Start.
  if (!gameManager_ || state_ != PauseState::RUNNING || gameManager_->gameOver) return false;
  using State = GameManager::GameState;
  return gameManager_->gameState == State::WAIT_FOR_FLAP ||
         gameManager_->gameState == State::PLAYING;
}

void PauseScreen::Update() {
  // Set on each update from the run's state, so Resume need not show the button again. Pause hides
  // it itself, since this line may just have shown it.
  pauseButton->SetActive(RunCanPause());
  if (RunCanPause() && scene().ControlPressed(eng::Control::Pause)) Pause();
}

void PauseScreen::UpdateWhilePaused() {
  const bool pauseKey = scene().ControlPressed(eng::Control::Pause);
  switch (state_) {
    case PauseState::RUNNING: break;
    case PauseState::PAUSED:
      if (pauseKey) BeginCountdown();
      break;
    case PauseState::COUNTING_DOWN:
      // The pause key during the count holds the game again.
      if (pauseKey)
        Pause();
      else
        StepCountdown();
      break;
  }
}

// Coming back to the window finds the run still held: the player decides
// when it goes on.
void PauseScreen::OnAppPause(bool) {
  // RunCanPause is false during the count, because state_ is no longer RUNNING, so the count is
  // tested apart; otherwise it would run on behind an abandoned window.
  if (RunCanPause() || state_ == PauseState::COUNTING_DOWN) Pause();
}

void PauseScreen::OnAppFocus(bool focused) {
  if (!focused && (RunCanPause() || state_ == PauseState::COUNTING_DOWN)) Pause();
}

void PauseScreen::Pause() {
  state_ = PauseState::PAUSED;
  scene().SetPaused(true);
  SoundManager::SetGamePaused(true);
  pauseButton->SetActive(false);
  screen->SetActive(true);
  scene().SetModal(screen.Get());
  panel->SetActive(true);
  // Pause can also break off a count, so the number has to go as the panel comes back.
  textCountdown->gameObject().SetActive(false);
  RefreshSoundButtons();
}

void PauseScreen::BeginCountdown() {
  state_ = PauseState::COUNTING_DOWN;
  // Taken afresh for each count, so one broken off by a pause starts again at 3.
  countdownFrom_ = scene().steps();
  panel->SetActive(false);
  textCountdown->gameObject().SetActive(true);
  StepCountdown();
}

// Counted in frames shown, since the game's clock stands still meanwhile.
void PauseScreen::StepCountdown() {
  const double seconds =
      static_cast<double>(scene().steps() - countdownFrom_) * eng::Scene::kFrameSeconds;
  // A zero or negative secondsPerCount ends the count at once instead of dividing by it.
  const double counts =
      secondsPerCount > 0 ? seconds / static_cast<double>(secondsPerCount) : kCountFrom;
  // At 0.6 seconds per count, 0.9 seconds make 1.5 counts and show 2; from about 1.8 seconds on
  // this is 0 and the run resumes.
  const int shown = counts >= kCountFrom ? 0 : kCountFrom - static_cast<int>(std::floor(counts));
  if (shown <= 0) {
    Resume();
    return;
  }
  textCountdown->text = std::to_string(shown);
  // Each number lands big and settles.
  const float settle = static_cast<float>(counts - std::floor(counts));
  // Falls from 1.6 to 1 along a cube: halfway through a number settle is 0.5 and the scale 1.075.
  const float scale = 1.0f + 0.6f * (1.0f - settle) * (1.0f - settle) * (1.0f - settle);
  textCountdown->transform().SetLocalScale({scale, scale, 1});
}

void PauseScreen::Resume() {
  state_ = PauseState::RUNNING;
  screen->SetActive(false);
  scene().SetModal(nullptr);
  scene().SetPaused(false);
  SoundManager::SetGamePaused(false);
}

void PauseScreen::RefreshSoundButtons() {
  soundFXButtonImages->SetImageIndex(gameManager_->saveData.soundFXOn == 1 ? 0 : 1);
  musicButtonImages->SetImageIndex(gameManager_->saveData.musicOn == 1 ? 0 : 1);
}

void PauseScreen::ButtonPressed_Pause() {
  if (!RunCanPause()) return;
  Pause();
  PlayButtonSound();
}

void PauseScreen::ButtonPressed_Resume() {
  if (state_ != PauseState::PAUSED) return;
  BeginCountdown();
  PlayButtonSound();
}

void PauseScreen::ButtonPressed_SoundFX() {
  interfaceManager->ButtonPressed_SoundFX();
  RefreshSoundButtons();
}

void PauseScreen::ButtonPressed_Music() {
  interfaceManager->ButtonPressed_Music();
  RefreshSoundButtons();
}

// The run is left as it stands: nothing of it is counted or saved.
void PauseScreen::ButtonPressed_Home() {
  // Lifts the scene's pause, the modal screen and the sound pause before the run manager takes
  // over, so none of them follows the player home.
  Resume();
  gameManager_->LeaveRunForHome();
  PlayButtonSound();
}

void PauseScreen::Reflect(eng::FieldReader& f) {
  f.Required("pauseButton", pauseButton);
  f.Required("screen", screen);
  f.Required("panel", panel);
  f.Required("textCountdown", textCountdown);
  f.Required("soundFXButtonImages", soundFXButtonImages);
  f.Required("musicButtonImages", musicButtonImages);
  f.Required("interfaceManager", interfaceManager);
  f.Duration("secondsPerCount", secondsPerCount);
}

void PauseScreen::Methods(eng::MethodTable& t) {
  t.Add("ButtonPressed_Pause", [this] { ButtonPressed_Pause(); });
  t.Add("ButtonPressed_Resume", [this] { ButtonPressed_Resume(); });
  t.Add("ButtonPressed_SoundFX", [this] { ButtonPressed_SoundFX(); });
  t.Add("ButtonPressed_Music", [this] { ButtonPressed_Music(); });
  t.Add("ButtonPressed_Home", [this] { ButtonPressed_Home(); });
}

}  // namespace Orvane
