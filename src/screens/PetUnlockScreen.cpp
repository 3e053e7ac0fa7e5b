#include "screens/PetUnlockScreen.h"

#include "audio/SoundManager.h"
#include "engine/FieldReader.h"
#include "engine/Scene.h"
#include "screens/ShowAgain.h"

namespace Orvane {

namespace {

using SoundId = SoundManager::SoundId;

}  // namespace

void PetUnlockScreen::Initialize(int unlockedBefore, int unlockedNow) {
  petPictureIndex = unlockedBefore;
  numNewPets = unlockedNow - unlockedBefore;
  imageArrayScript->SetImageIndex(petPictureIndex);
  petsShown = 0;
  showedAllUnlocks = false;
  SoundManager::PlaySoundFX(SoundId::SOUND_MUSIC_PET_UNLOCK, true);
  SoundManager::PlaySoundFX(SoundId::SOUND_FX_PET_UNLOCK);
}

// A tap after the last pet, before the run manager has hidden the screen,
// stops the already stopped tune again and changes nothing else.
void PetUnlockScreen::Update() {
  if (!scene().TapThisFrame()) return;
  petsShown += 1;
  if (petsShown < numNewPets) {
    petPictureIndex += 1;
    imageArrayScript->SetImageIndex(petPictureIndex);
    ShowAgain(imageArrayScript->gameObject());
    SoundManager::PlaySoundFX(SoundId::SOUND_FX_PET_UNLOCK);
  } else {
    SoundManager::StopSoundFX(SoundId::SOUND_MUSIC_PET_UNLOCK);
    showedAllUnlocks = true;
  }
}

void PetUnlockScreen::Reflect(eng::FieldReader& f) { f.Required("imageArrayScript", imageArrayScript); }

}  // namespace Orvane
