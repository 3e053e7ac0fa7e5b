#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/GameManager.h"
#include "hero/PlayerScript.h"
#include "persistence/SaveGame.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/Ui.h"

namespace Orvane::coretest {

using GameMode = GameManager::GameMode;
using GameState = GameManager::GameState;
using StageType = GameManager::StageType;
using StageStruct = GameManager::StageStruct;

StageStruct Stage(StageType type, int32_t count);
GameManager::StageArrayClass Level(std::vector<StageStruct> stages);

// The run manager with every object it is wired to, the real hero and pet,
// and no sound. Laid out so that things happen quickly: the hero walks one
// unit out of the tower while the tower slides one unit away (about a second
// in all), flies off half a unit after a level, and his death fall ends one
// unit down. Today is day 200. Tests change the tables and fields, then call
// Start().
class RunManagerScene {
 public:
  // `prefs` may be null: then nothing is stored.
  explicit RunManagerScene(eng::PreferenceStore* prefs = nullptr);

  eng::Scene scene;
  GameManager* gm = nullptr;
  SaveGame* saver = nullptr;
  PlayerScript* hero = nullptr;
  eng::UiImage* petPicture = nullptr;
  eng::GameObject* pet = nullptr;
  eng::GameObject* sky1 = nullptr;
  eng::GameObject* petUnlockScreen = nullptr;
  std::vector<eng::UiImage*> healthIcons;

  // Activates the scene and runs its first frame; later calls do nothing.
  void Start();
  void Step(int frames = 1);
  void Tap();
  // Steps until the run manager is in `state`; false if not within `limit` frames.
  bool StepUntil(GameState state, int limit = 600);
  // A mode button on the start screen. The cut-scene is not wanted here: it
  // plays only when a test sets justInstalled after this.
  void PressStart(GameMode mode);
  // From the start screen to the flap prompt of a run in `mode`.
  void PlayToFlapPrompt(GameMode mode);
  // The first tap: the first stage begins.
  void BeginPlaying(GameMode mode);
  // The hero passes every obstacle of the current stage.
  void PassStage();
  // A fatal hit, and the frames until the fall is over and the run settled.
  void DieAndSettle();
  // Pillars now in the scene.
  int Pillars() const;

 private:
  eng::GameObject* Object(const char* name, eng::Vec3 position = {});
  eng::UiText* Text(const char* name);
  eng::UiImage* Image(const char* name, eng::GameObject* parent = nullptr);

  eng::Template pillar_;
  std::deque<eng::Template> bosses_;
  bool started_ = false;
};

}  // namespace Orvane::coretest
