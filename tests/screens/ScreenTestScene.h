#pragma once

#include <functional>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "engine/TempFolder.h"
#include "persistence/SaveData.h"
#include "persistence/SaveGame.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "presentation/ImageArrayScript.h"
#include "testkit/SoundKit.h"

namespace Orvane::screentest {

using SoundId = SoundManager::SoundId;

// Counts how often its object has been shown, to see a scene animation
// restart.
class ShowCounter : public eng::Component {
 public:
  int shown = 0;
  void OnEnable() override { ++shown; }
};

// A scene for one screen: a sound manager with the game's table of sound
// kinds (clips named by their id), a preference store in a fresh folder, and
// a run manager tagged "GameManager" with the progress saver beside it. The
// run manager runs its creation step (which links the companion pet) but
// none of its frame steps, so tests set its fields by hand. Tests add the
// screen's objects, call Activate, set the record, then Step.
class ScreenTestScene {
 public:
  // `storedFile`, when given, is the text of the preference file as the
  // store finds it.
  explicit ScreenTestScene(const std::string& storedFile = "");

  eng::testkit::TempFolder folder;
  testkit::RecordingAudioDevice sounds;
  eng::PreferenceStore prefs;
  eng::Scene scene;
  GameManager* manager = nullptr;
  SaveGame* saver = nullptr;
  eng::GameObject* pet = nullptr;  // the companion beside the hero

  eng::GameObject* Object(const std::string& name, eng::GameObject* parent = nullptr);
  eng::UiText* Text(const std::string& name, eng::GameObject* parent = nullptr);
  eng::UiImage* Image(const std::string& name, eng::GameObject* parent = nullptr);
  eng::UiButton* Button(const std::string& name, eng::GameObject* parent = nullptr);
  // An interface image showing one of `frames` pictures.
  ImageArrayScript* Frames(const std::string& name, int frames, eng::GameObject* parent = nullptr);
  // Pets unlocked at these best scores, in pet order.
  void SetPetThresholds(const std::vector<int32_t>& scores);
  // What a fresh load would find in the store: every field -7 while nothing
  // has been saved.
  SaveData Stored();

  // Creates the loaded objects; the first Step then starts them.
  void Activate();
  void Step(int frames = 1);
  void Tap();
  // Steps until `done` holds, at most `limit` frames; false if it never did.
  bool StepUntil(const std::function<bool()>& done, int limit = 600);
};

bool Shown(const eng::Component& c);

}  // namespace Orvane::screentest
