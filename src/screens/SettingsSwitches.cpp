/*
 * Flips a flag of the saved record through a pointer to member, so one function serves each of the
 * switches. The flip comes first because the pictures are chosen from the record's new value.
 */
#include "screens/SettingsSwitches.h"

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "persistence/SaveGame.h"

namespace Orvane {

void SwitchPictures::Show(const SaveData& save) const {
  soundFX->SetImageIndex(save.soundFXOn == 1 ? 0 : 1);
  music->SetImageIndex(save.musicOn == 1 ? 0 : 1);
  reduceFlashing->SetImageIndex(save.reduceFlashing == 1 ? 1 : 0);
}

void PressSwitch(GameManager& gameManager, int32_t SaveData::*flag,
                 const SwitchPictures& pictures) {
  SaveData& save = gameManager.saveData;
  save.*flag = save.*flag == 1 ? 0 : 1;
  pictures.Show(save);
  gameManager.GameSoundLogic();
  SaveGame::Instance->Save();
  SoundManager::PlaySoundFX(SoundManager::SoundId::SOUND_FX_BUTTON_PRESS);
}

}  // namespace Orvane
