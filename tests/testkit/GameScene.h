#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "engine/Collider.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"
#include "hero/PlayerScript.h"
#include "persistence/SaveData.h"
#include "persistence/SaveGame.h"
#include "presentation/SpriteArrayScript.h"
#include "testkit/Fakes.h"
#include "testkit/SoundKit.h"
#include "testkit/TempFolder.h"

namespace eng {
struct Template;
}

namespace Orvane {

class GameConfig;
class GodsManager;
class ImageArrayScript;
class InterfaceManager;

namespace testkit {

using GameMode = GameManager::GameMode;
using GameState = GameManager::GameState;
using StageType = GameManager::StageType;
using StageStruct = GameManager::StageStruct;
using SoundId = SoundManager::SoundId;

StageStruct Stage(StageType type, int32_t count);
GameManager::StageArrayClass Level(std::vector<StageStruct> stages);

// How much of the run manager a test scene runs.
enum class RunManager {
  // It only holds the run's fields; tests set them by hand.
  FieldsOnly,
  // Its creation step runs (it links the pet, the camera, the interface and
  // the ads), none of its frames.
  Created,
  // The whole run manager, wired to every object it links and stepped each
  // frame. It brings its own hero, pet and gods.
  Running,
};

enum class Hero {
  None,
  // A hero who never moves by himself, for parts that only read where he is.
  Standing,
  // The flying hero: wings, renderer, a unit-square collider, the death-fall
  // marker 10 units below and three health icons on the run manager.
  Flying,
};

// The markers and the bolt template that harpies, bolts and the gods read.
struct EnemyMarkers {
  static constexpr float kLeftLineX = -10;
  static constexpr float kHoverSpotX = 3;
  static constexpr float kLightningBottomY = -2;
  static constexpr float kLightningTopY = 4;
  static constexpr eng::Vec3 kBoltTemplatePosition{12, 0, 0.5f};
};

// What a test asks its scene for. Nothing is there unless asked for, but the
// run manager, on an object tagged "GameManager" that every part finds.
struct SceneParts {
  uint64_t seed = 1;
  RunManager runManager = RunManager::FieldsOnly;
  bool saver = false;   // the progress saver beside the run manager
  bool config = false;  // the remote configuration beside it
  Hero hero = Hero::None;
  std::function<void(PlayerScript&)> tuneHero = {};  // before the hero's creation step
  // A sound manager (the first object) whose clips are named by their id.
  bool sounds = false;
  SoundClips clips = {};
  // The enemy markers, the bolt template and a disabled GodsManager.
  bool enemies = false;
  // The interface with its game-over panel, under the object tagged
  // "InterfaceManager".
  bool gameOverPanel = false;
  // An advertising provider whose readiness the test decides.
  bool ads = false;
  // Where progress is stored: a store the test owns, one in the scene's own
  // folder, or (neither) nowhere.
  eng::PreferenceStore* prefs = nullptr;
  bool ownStore = false;
  // With ownStore: the text of its file as the store finds it ("": no file).
  std::string storedFile = {};
};

// Asks that several test files share.
// The flying hero at the origin, tuned before his creation, and a sound
// manager; the run manager only holds the run's fields.
SceneParts HeroAlone(std::function<void(PlayerScript&)> tune = {});
// Harpies, bolts and the gods with what they read: the enemy markers, the
// hero standing at the origin and a sound manager.
SceneParts EnemyWorld(uint64_t seed = 1);
// One screen: the run manager's creation step, the saver on a store of the
// scene's own (whose file holds `storedFile`, when given), and sounds that
// last half a second, music and effects as the game has them.
SceneParts ScreenWorld(std::string storedFile = {});
// Between runs: a screen with the game-over panel, the remote pacing values
// and an ad provider the test controls.
SceneParts BetweenRuns();

// The one way to build a game scene for a test. Today is day 200 unless the
// test says otherwise; store pages opened land in `openedUrls`; every dialog
// is kept in `dialogs`; every sound played in `sounds`.
//
// A scene whose run manager only holds fields is created at once, so tests
// step it right away. One whose run manager runs waits, so a test can add its
// own objects and change the fields first: Activate() creates everything
// (and with RunManager::Created runs the run manager's creation step);
// Start() also runs the first frame.
//
// The running run manager's world is laid out so that things happen quickly:
// the hero walks one unit out of the tower while the tower slides one unit
// away (about a second in all), flies off half a unit after a level, and his
// death fall ends one unit down. Its tables are three pillars in ENDLESS and
// three one-pillar ARCADE levels; two pets unlock at 10 and 30.
class GameScene {
 public:
  explicit GameScene(SceneParts parts = {});

  eng::testkit::TempFolder folder;
  RecordingAudioDevice sounds;
  RecordingDialogs dialogs;
  std::vector<std::string> openedUrls;
  int32_t today = 200;
  // With SceneParts::ownStore, the store in `folder`; made before the scene
  // that saves into it.
  std::unique_ptr<eng::PreferenceStore> prefs;
  eng::Scene scene;

  GameManager* gm = nullptr;
  SaveGame* saver = nullptr;
  GameConfig* config = nullptr;
  PlayerScript* hero = nullptr;
  SpriteArrayScript* wings = nullptr;
  eng::SpriteRenderer* renderer = nullptr;
  eng::PolygonCollider* collider = nullptr;
  eng::GameObject* deadBottom = nullptr;
  std::vector<eng::UiImage*> healthIcons;
  eng::GameObject* pet = nullptr;  // the companion beside the hero
  GodsManager* gods = nullptr;
  InterfaceManager* ui = nullptr;
  FakeAds* ads = nullptr;
  // With the running run manager.
  eng::GameObject* sky1 = nullptr;
  eng::GameObject* petUnlockScreen = nullptr;

  // Creates the objects added so far; later calls create those added since.
  void Activate();
  // Activates and runs the first frame; later calls do nothing.
  void Start();
  void Step(int frames = 1);
  void Tap();
  // Steps until `done` holds, at most `limit` frames; false if it never did.
  bool StepUntil(const std::function<bool()>& done, int limit = 600);
  // Steps until the run manager is in `state`; false if not within `limit` frames.
  bool StepUntil(GameState state, int limit = 600);
  // Steps until the game clock has passed `seconds`.
  void RunPast(double seconds);

  eng::GameObject* Object(const std::string& name, eng::GameObject* parent = nullptr,
                          eng::Vec3 position = {});
  eng::UiText* Text(const std::string& name, eng::GameObject* parent = nullptr);
  eng::UiImage* Image(const std::string& name, eng::GameObject* parent = nullptr);
  eng::UiButton* Button(const std::string& name, eng::GameObject* parent = nullptr);
  // An interface image showing one of `frames` pictures.
  ImageArrayScript* Frames(const std::string& name, int frames, eng::GameObject* parent = nullptr);
  // An object where the run manager's parts look for a place.
  eng::Ref<eng::Transform> Marker(const std::string& name, eng::Vec3 position);
  // A marker found by its tag, as the bosses find their flight spots.
  eng::GameObject* TaggedMarker(const std::string& tag, eng::Vec3 position);
  // Reads one of the game's own scene files ("game_argus.json") into the scene.
  void LoadGameFile(const std::string& sceneFile);
  // A new live object with a unit box trigger, at `position`.
  eng::GameObject* SpawnZone(const std::string& tag, eng::Vec3 position);
  // A zone with the tag on top of the hero for one frame, then gone.
  void Touch(const std::string& tag);
  eng::Vec3 HeroPosition() const;

  // Pets unlocked at these best scores, in pet order.
  void SetPetThresholds(const std::vector<int32_t>& scores);
  // What a fresh load would find in the store: every field -7 while nothing
  // has been saved. The record in play stays as it is.
  SaveData Stored();

  // With the running run manager. A mode button on the start screen; the
  // cut-scene plays only when a test sets justInstalled after this.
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
  // Bolts now in the scene.
  std::vector<eng::GameObject*> Bolts() const;
  // A run in `mode` ended with `score`: the game-over panel shows.
  void EndRun(GameMode mode, int32_t score);

 private:
  eng::SceneServices Services(const SceneParts& parts);
  void AddCreationLinks();
  void AddEnemyMarkers();
  void AddHero(Hero kind, const std::function<void(PlayerScript&)>& tune);
  void AddGameOverPanel();
  void WireRunManager(const std::function<void(PlayerScript&)>& tune);

  RunManager runManager_;
  // Shared so that this header needs no template type, nor JSON.
  std::vector<std::shared_ptr<eng::Template>> templates_;
  bool created_ = false;
  bool started_ = false;
};

bool Shown(const eng::GameObject& o);
bool Shown(const eng::Component& c);

// Counts how often its object has been shown, to see a scene animation restart.
class ShowCounter : public eng::Component {
 public:
  int shown = 0;
  void OnEnable() override { ++shown; }
};

}  // namespace testkit
}  // namespace Orvane
