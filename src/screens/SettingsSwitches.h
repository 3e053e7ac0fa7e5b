#pragma once

#include <cstdint>

#include "engine/Handle.h"
#include "persistence/SaveData.h"
#include "presentation/ImageArrayScript.h"

// The saved switches behind the gear (sound effects, music, reduce flashing)
// work alike on the start screen and on the game-over panel.
namespace Orvane {

class GameManager;

// The pictures of one screen's three switches. Sound and music show frame 0
// while on (1) and frame 1 for any other value; the flashing switch reads the
// other way: frame 0 the usual flashing, frame 1 (crossed out) once the
// player has asked for less.
struct SwitchPictures {
  eng::Ref<ImageArrayScript> soundFX;
  eng::Ref<ImageArrayScript> music;
  eng::Ref<ImageArrayScript> reduceFlashing;

  void Show(const SaveData& save) const;
};

// Flips one switch of the saved record (1 becomes 0, any other value 1),
// shows it, applies the sound switches and saves, and only then plays the
// button sound: switching the effects on is heard at once, switching them
// off is silent.
void PressSwitch(GameManager& gameManager, int32_t SaveData::*flag, const SwitchPictures& pictures);

}  // namespace Orvane
