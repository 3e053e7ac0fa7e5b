#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Ui.h"
#include "presentation/ImageArrayScript.h"

namespace Orvane {

class GameManager;
class InterfaceManager;

// Pauses a run: Escape, P or a gamepad's Start, the small button in the HUD's
// corner, the window losing focus or being minimised. The game then stands
// still under a dimmed screen that offers resume, the two sound switches and
// home; resume counts 3-2-1 before the clock runs again. It lives on an
// object that is always shown, so it hears the window's news in every state.
class PauseScreen : public eng::Component {
 public:
  static constexpr const char* kTypeName = "PauseScreen";

  enum class PauseState : int32_t { RUNNING = 0, PAUSED = 1, COUNTING_DOWN = 2 };

  // Set in the scene.
  eng::Ref<eng::GameObject> pauseButton;  // in the HUD while a run can pause
  eng::Ref<eng::GameObject> screen;       // all of it; holds the taps while up
  eng::Ref<eng::GameObject> panel;        // the dimmed board and its buttons
  eng::Ref<eng::UiText> textCountdown;
  eng::Ref<ImageArrayScript> soundFXButtonImages;  // frame 0 on, 1 off
  eng::Ref<ImageArrayScript> musicButtonImages;
  // The game-over panel's switches do the switching, saving included.
  eng::Ref<InterfaceManager> interfaceManager;
  float secondsPerCount = 0.6f;

  PauseState state() const { return state_; }

  void ButtonPressed_Pause();
  void ButtonPressed_Resume();
  void ButtonPressed_SoundFX();
  void ButtonPressed_Music();
  void ButtonPressed_Home();

  void Start() override;
  void Update() override;
  void UpdateWhilePaused() override;
  void OnAppPause(bool paused) override;
  void OnAppFocus(bool focused) override;
  void Reflect(eng::FieldReader& fields) override;
  void Methods(eng::MethodTable& table) override;

 private:
  // Whether a run is under way that a pause would hold.
  bool RunCanPause() const;
  void Pause();
  void BeginCountdown();
  void StepCountdown();
  void Resume();
  void RefreshSoundButtons();

  eng::Ref<GameManager> gameManager_;
  PauseState state_ = PauseState::RUNNING;
  uint64_t countdownFrom_ = 0;
};

}  // namespace Orvane
