/*
 * Opens the saved switches from the start screen's gear and passes each press on to PressSwitch,
 * which does the flipping, showing and saving. OnEnable has to run first: it finds the run manager
 * and the pictures that the button handlers use, and puts the gear back. Without a run manager the
 * handlers do nothing, so the gear stays visible and the switches stay closed.
 */
#include "screens/StartScreenSettings.h"

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "engine/FieldReader.h"
#include "engine/Scene.h"

namespace Orvane {

void StartScreenSettings::OnEnable() {
  eng::GameObject* holder = scene().FindWithTag(tags::kGameManager);
  gameManager_ = holder ? holder->GetComponent<GameManager>() : nullptr;
  // Filled by position, so the order must match the fields of SwitchPictures: sound effects,
  // music, reduce flashing. A swap would compile and show one switch's state on another's button.
  pictures_ = {buttonSoundFX->gameObject().GetComponent<ImageArrayScript>(),
               buttonMusic->gameObject().GetComponent<ImageArrayScript>(),
               buttonReduceFlashing->gameObject().GetComponent<ImageArrayScript>()};
  buttonSettings->gameObject().SetActive(true);
  soundButtonsArea->SetActive(false);
}

// The switches show the record as it is now: the game-over panel may have
// changed it since the screen was last shown.
void StartScreenSettings::ButtonPressed_Settings() {
  if (!gameManager_) return;
  buttonSettings->gameObject().SetActive(false);
  soundButtonsArea->SetActive(true);
  pictures_.Show(gameManager_->saveData);
  SoundManager::PlaySoundFX(SoundManager::SoundId::SOUND_FX_BUTTON_PRESS);
}

void StartScreenSettings::ButtonPressed_SoundFX() {
  if (gameManager_) PressSwitch(*gameManager_, &SaveData::soundFXOn, pictures_);
}

void StartScreenSettings::ButtonPressed_Music() {
  if (gameManager_) PressSwitch(*gameManager_, &SaveData::musicOn, pictures_);
}

void StartScreenSettings::ButtonPressed_ReduceFlashing() {
  if (gameManager_) PressSwitch(*gameManager_, &SaveData::reduceFlashing, pictures_);
}

void StartScreenSettings::Reflect(eng::FieldReader& f) {
  f.Required("buttonSettings", buttonSettings);
  f.Required("soundButtonsArea", soundButtonsArea);
  // OnEnable takes an ImageArrayScript from each of these three buttons' objects, hence the
  // stricter check than for the gear.
  f.RequiredWith<ImageArrayScript>("buttonSoundFX", buttonSoundFX);
  f.RequiredWith<ImageArrayScript>("buttonMusic", buttonMusic);
  f.RequiredWith<ImageArrayScript>("buttonReduceFlashing", buttonReduceFlashing);
}

void StartScreenSettings::Methods(eng::MethodTable& t) {
  t.Add("ButtonPressed_Settings", [this] { ButtonPressed_Settings(); });
  t.Add("ButtonPressed_SoundFX", [this] { ButtonPressed_SoundFX(); });
  t.Add("ButtonPressed_Music", [this] { ButtonPressed_Music(); });
  t.Add("ButtonPressed_ReduceFlashing", [this] { ButtonPressed_ReduceFlashing(); });
}

}  // namespace Orvane
