#pragma once

#include "engine/GameObject.h"
#include "engine/Ui.h"
#include "presentation/ImageArrayScript.h"

// The pet buttons of the start screen and of the game-over panel work alike.
namespace Orvane {

// A caption while no pet is chosen (pet 0), the pet's picture (frame pet - 1)
// once one is.
void ShowPetOnButton(eng::UiText& caption, eng::UiImage& picture, ImageArrayScript& frames,
                     int pet);

// The pet after `selectedPet` when `numUnlocked` (at least 1) pets are open:
// none, pet 1, ..., pet n, none again.
int NextPetInCycle(int selectedPet, int numUnlocked);

}  // namespace Orvane
