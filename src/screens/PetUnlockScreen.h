#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "presentation/ImageArrayScript.h"

namespace Orvane {

// Shown after a run that unlocked companion pets: one new pet per tap, each
// with a jingle, over a looping tune. The run manager calls Initialize, shows
// the screen and waits for showedAllUnlocks.
class PetUnlockScreen : public eng::Component {
 public:
  static constexpr const char* kTypeName = "PetUnlockScreen";

  eng::Ref<ImageArrayScript> imageArrayScript;  // frame k - 1 shows pet k

  bool showedAllUnlocks = false;
  int petPictureIndex = 0;
  int numNewPets = 0;
  int petsShown = 0;

  // Just before the screen is shown: pets unlocked before the run and the
  // number the run's score unlocks (more than before).
  void Initialize(int unlockedBefore, int unlockedNow);

  void Update() override;
  void Reflect(eng::FieldReader& fields) override;
};

}  // namespace Orvane
