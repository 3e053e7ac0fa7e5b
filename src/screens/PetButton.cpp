/*
 * Switches a pet button between caption and picture and steps through the unlocked pets: with 2
 * unlocked, the choice goes 0, 1, 2, 0.
 */
#include "screens/PetButton.h"

namespace Orvane {

void ShowPetOnButton(eng::UiText& caption, eng::UiImage& picture, ImageArrayScript& frames,
                     int pet) {
  caption.gameObject().SetActive(pet == 0);
  picture.gameObject().SetActive(pet != 0);
  if (pet != 0) frames.SetImageIndex(pet - 1);
}

int NextPetInCycle(int selectedPet, int numUnlocked) {
  const int next = selectedPet + 1;
  return next > numUnlocked ? 0 : next;
}

}  // namespace Orvane
