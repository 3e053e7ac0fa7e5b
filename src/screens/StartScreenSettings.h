#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Ui.h"
#include "screens/SettingsSwitches.h"

namespace Orvane {

class GameManager;

// The gear of the start screen: it opens the same saved switches as the
// game-over panel's (sound effects, music, reduce flashing), so a player can
// set them before the first run. It sits on an object inside the start
// screen; each time the screen shows, the gear is back and the switches
// closed.
class StartScreenSettings : public eng::Component {
 public:
  static constexpr const char* kTypeName = "StartScreenSettings";

  eng::Ref<eng::UiButton> buttonSettings;  // hidden while the switches show
  eng::Ref<eng::GameObject> soundButtonsArea;
  // Each switch's object carries a two-frame ImageArrayScript.
  eng::Ref<eng::UiButton> buttonSoundFX;
  eng::Ref<eng::UiButton> buttonMusic;
  eng::Ref<eng::UiButton> buttonReduceFlashing;

  void ButtonPressed_Settings();
  void ButtonPressed_SoundFX();
  void ButtonPressed_Music();
  void ButtonPressed_ReduceFlashing();

  void OnEnable() override;
  void Reflect(eng::FieldReader& fields) override;
  void Methods(eng::MethodTable& table) override;

 private:
  eng::Ref<GameManager> gameManager_;
  SwitchPictures pictures_;
};

}  // namespace Orvane
