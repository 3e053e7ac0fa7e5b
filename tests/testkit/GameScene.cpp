/*
 * Builds a game scene from a SceneParts description and gives tests the means to drive it. The
 * constructor makes the services, the run manager and the requested hero, enemies, panel and ads;
 * except in the fields-only kind, the scene stays inactive so that tests can add objects first.
 * Activate or Start then brings it to life, and Step, Tap, StepUntil and RunPast move it frame by
 * frame. Tests read results from the public pointers, the recorders and Stored.
 */
#include "testkit/GameScene.h"

#include <filesystem>

#include "enemies/GodsManager.h"
#include "engine/AssetLibrary.h"
#include "engine/SceneBuilder.h"
#include "engine/Template.h"
#include "hero/OrvanePet.h"
#include "hero/PlayerScript.h"
#include "persistence/GameConfig.h"
#include "persistence/SaveGame.h"
#include "presentation/ImageArrayScript.h"
#include "presentation/SpriteArrayScript.h"
#include "screens/GameStartScreenManager.h"
#include "screens/InterfaceManager.h"
#include "testkit/EveryComponent.h"

namespace Orvane::testkit {

StageStruct Stage(StageType type, int32_t count) {
  StageStruct s;
  s.name = std::string(NameOf(type));
  s.type = type;
  s.numObjectsToSpawn = count;
  return s;
}

GameManager::StageArrayClass Level(std::vector<StageStruct> stages) {
  GameManager::StageArrayClass level;
  level.stageStructs = std::move(stages);
  return level;
}

// The hero runs its own frames here, while the run manager is left to the default of SceneParts.
SceneParts HeroAlone(std::function<void(PlayerScript&)> tune) {
  return {.hero = Hero::Flying, .tuneHero = std::move(tune), .sounds = true};
}

// The hero stands with its component off, so it is a target for enemies that does not move by its
// own frames.
SceneParts EnemyWorld(uint64_t seed) {
  return {.seed = seed, .hero = Hero::Standing, .sounds = true, .enemies = true};
}

SceneParts ScreenWorld(std::string storedFile) {
  return {.runManager = RunManager::Created,
          .saver = true,
          .sounds = true,
          .clips = {.samples = 500, .kindOf = GameSoundKinds},
          .ownStore = true,
          .storedFile = std::move(storedFile)};
}

// Adds the configuration, the game-over panel and the ads to the screen world. EndRun needs the
// panel, as it calls the interface manager directly.
SceneParts BetweenRuns() {
  SceneParts parts = ScreenWorld();
  parts.config = true;
  parts.gameOverPanel = true;
  parts.ads = true;
  return parts;
}

// Called while the scene member is being built, so the members it touches must be constructed
// before scene.
eng::SceneServices GameScene::Services(const SceneParts& parts) {
  eng::SceneServices services;
  services.audio = &sounds;
  services.dialogs = &dialogs;
  services.openUrl = [this](const std::string& url) { openedUrls.push_back(url); };
  // Reads today at each call, so a test can change the day in the middle of a scene.
  services.utcDayOfYear = [this] { return today; };
  services.prefs = parts.prefs;
  // The scene's own store takes the place of one passed in parts.prefs. Any stored text is written
  // first, for the store to find when it opens the file.
  if (parts.ownStore) {
    const std::filesystem::path file = parts.storedFile.empty()
                                           ? folder.path() / "prefs.json"
                                           : folder.Write("prefs.json", parts.storedFile);
    prefs = std::make_unique<eng::PreferenceStore>(file);
    services.prefs = prefs.get();
  }
  return services;
}

GameScene::GameScene(SceneParts parts)
    : scene(Services(parts), parts.seed), runManager_(parts.runManager) {
  // Comes before anything is built from data, such as the lightning template, which names its
  // component by type.
  RegisterEveryComponent();
  // A static member outlives the scene, so a press in an earlier test would still be set here.
  GameStartScreenManager::GameStartPressed = false;
  if (parts.sounds) AddSoundManager(scene, parts.clips);

  eng::GameObject* run = Object("GameManager");
  run->SetTag("GameManager");
  gm = run->AddComponent<GameManager>();
  // Only the Running kind lets the run manager step; for the others the tests or Activate decide
  // what happens to it.
  if (runManager_ != RunManager::Running) gm->SetEnabled(false);
  // A running manager gets a saver whether or not the parts ask for one.
  if (parts.saver || runManager_ == RunManager::Running) saver = run->AddComponent<SaveGame>();
  if (parts.config) config = run->AddComponent<GameConfig>();

  if (runManager_ == RunManager::Running) {
    WireRunManager(parts.tuneHero);
  } else {
    if (runManager_ == RunManager::Created) AddCreationLinks();
    if (parts.enemies) AddEnemyMarkers();
    AddHero(parts.hero, parts.tuneHero);
    if (parts.enemies) {
      gods = Object("Gods")->AddComponent<GodsManager>();
      gods->SetEnabled(false);
      gm->godsManager = gods;
    }
  }
  if (parts.gameOverPanel) AddGameOverPanel();
  if (parts.ads) ads = Object("Advertising")->AddComponent<FakeAds>();

  // The fields-only kind is live when the constructor returns. The other kinds wait for Activate
  // or Start.
  if (runManager_ == RunManager::FieldsOnly) Activate();
}

// What the run manager's creation step reads.
void GameScene::AddCreationLinks() {
  pet = Object("OrvanePet");
  pet->AddComponent<OrvanePet>()->SetEnabled(false);
  pet->AddComponent<SpriteArrayScript>();
  gm->orvanePet = pet->GetComponent<OrvanePet>();
  gm->cameraTransform = &Object("Camera")->transform();
  gm->tower = Object("Tower");
  gm->textDebug = Text("TextDebug");
}

// Gives the run manager the positions and the prefab that enemies read from it, without loading a
// level.
void GameScene::AddEnemyMarkers() {
  using M = EnemyMarkers;
  gm->leftmostSkyTransform = Marker("LeftLine", {M::kLeftLineX, 0, 0});
  gm->harpyFlyToTransform = Marker("HoverSpot", {M::kHoverSpotX, 0, 0});
  gm->lightningBottomTransform = Marker("LightningBottom", {0, M::kLightningBottomY, 0});
  gm->lightningTopTransform = Marker("LightningTop", {0, M::kLightningTopY, 0});

  // Held through a shared pointer, so the template keeps its address when the list grows; the run
  // manager is given that address below.
  eng::Template& bolt = *templates_.emplace_back(std::make_shared<eng::Template>());
  bolt.name = "Lightning";
  bolt.file = "enemy test";
  bolt.position = M::kBoltTemplatePosition;
  bolt.description = {{"name", "Lightning"},
                      {"tag", "Lightning"},
                      {"components", {{{"type", "LightningScript"}}}}};
  gm->lightningPrefab = &bolt;
}

// Flying builds a full hero with health icons, wings, a collider and a lower limit, and leaves its
// component on. Standing adds only the component and turns it off.
void GameScene::AddHero(Hero kind, const std::function<void(PlayerScript&)>& tune) {
  if (kind == Hero::None) return;
  if (kind == Hero::Flying) {
    for (int i = 0; i < 3; ++i) {
      // Both lists are filled in the same order, so healthIcons[i] is the icon the run manager
      // uses for health i.
      healthIcons.push_back(Image("Health" + std::to_string(i), &gm->gameObject()));
      gm->imageHealth.emplace_back(healthIcons.back());
    }
    // The lower limit lies at y = -10, well below the hero, who starts at the origin.
    deadBottom = Object("DeadBottom", nullptr, {0, -10, 0});
  }
  eng::GameObject* orvane = Object("Orvane");
  if (kind == Hero::Flying) {
    renderer = orvane->AddComponent<eng::SpriteRenderer>();
    wings = orvane->AddComponent<SpriteArrayScript>();
    wings->spriteArray = {eng::Sprite{0, {10, 10}}, eng::Sprite{1, {10, 10}}};
    collider = orvane->AddComponent<eng::PolygonCollider>();
    // A square of side 1 centred on the hero.
    collider->points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  }
  hero = orvane->AddComponent<PlayerScript>();
  if (kind == Hero::Standing) hero->SetEnabled(false);
  hero->deadBottomObject = deadBottom;
  // Runs after the links are set and before the scene goes live, so a test can still override
  // anything on the hero, the lower limit included.
  if (tune) tune(*hero);
  gm->orvane = hero;
}

// Builds the interface the game-over code expects, with each link set by hand. The objects are
// parented as they are needed: texts under the score and arcade panels show and hide with those
// panels.
void GameScene::AddGameOverPanel() {
  eng::GameObject* root = Object("Interface");
  root->SetTag("InterfaceManager");
  ui = root->AddComponent<InterfaceManager>();
  ui->storePageUrl = "https://orvane.game/";
  eng::GameObject* panel = Object("GameOver", root);
  ui->gameObjectGameOver = panel;
  ui->buttonSettings = Button("Settings", panel);
  ui->soundButtonsArea = Object("SoundButtons", panel);
  // Pairs each button field with its object name, so the three switches are built alike: a
  // two-frame picture with the button on the same object.
  for (auto [field, name] : {std::pair{&InterfaceManager::buttonSoundFX, "SoundFX"},
                             std::pair{&InterfaceManager::buttonMusic, "Music"},
                             std::pair{&InterfaceManager::buttonReduceFlashing, "ReduceFlashing"}}) {
    ImageArrayScript* frames = Frames(name, 2, ui->soundButtonsArea.Get());
    ui->*field = frames->gameObject().AddComponent<eng::UiButton>();
  }
  // Placed under the root and not under the panel, so its visibility does not hang on the panel's.
  ui->imageDarken = Image("Darken", root);
  ui->textGameOverHeader = Text("Header", panel);
  ui->scorePanel = Object("ScorePanel", panel);
  ui->textScore = Text("Score", ui->scorePanel.Get());
  ui->textBest = Text("Best", ui->scorePanel.Get());
  ui->arcadePanel = Object("ArcadePanel", panel);
  ui->textArcadeStage = Text("Stage", ui->arcadePanel.Get());
  ui->textPetButton = Text("PetCaption", panel);
  ImageArrayScript* petFrames = Frames("PetPicture", 6, panel);
  ui->imagePetButton = petFrames->gameObject().GetComponent<eng::UiImage>();
  ui->imageArrayScriptPetButton = petFrames;
  ui->petHighlight = Object("PetHighlight", panel);
  ui->button_DEBUGreset = Button("DebugReset", panel);
  ui->textCredits = Text("Credits", panel);
  ui->textPetHelp = Text("PetHelp", panel);
  ui->textGameVersion = Text("Version", panel);
}

void GameScene::Activate() {
  scene.Activate();
  // The flag keeps a second Activate from enabling the run manager again; the scene itself is
  // activated each time.
  if (runManager_ == RunManager::Created && !created_) {
    // Its creation step, but none of its frames.
    gm->SetEnabled(true);
    // Turned off before any Step can run, so the fields a test sets stay as they are.
    gm->SetEnabled(false);
  }
  created_ = true;
}

// Only the first call does anything, and it uses up one frame of the clock. Tests that count
// frames must allow for it.
void GameScene::Start() {
  if (started_) return;
  started_ = true;
  Activate();
  Step();
}

void GameScene::Step(int frames) {
  for (int i = 0; i < frames; ++i) scene.Step(eng::FrameInput{});
}

// The tap lasts one frame; the next Step sends empty input.
void GameScene::Tap() {
  eng::FrameInput tap;
  tap.taps = 1;
  scene.Step(tap);
}

bool GameScene::StepUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    Step();
  }
  // Asks again after the last step, so reaching the goal on the final frame still returns true.
  return done();
}

bool GameScene::StepUntil(GameState state, int limit) {
  return StepUntil([&] { return gm->gameState == state; }, limit);
}

// Stops at the first frame beyond the given time. At exactly 300 it takes one more step, which
// suits rules that ask for more than five minutes.
void GameScene::RunPast(double seconds) {
  while (scene.Now() <= seconds) Step();
}

eng::GameObject* GameScene::Object(const std::string& name, eng::GameObject* parent,
                                   eng::Vec3 position) {
  eng::GameObject* o = scene.CreateObject(name, parent);
  o->transform().SetPosition(position);
  return o;
}

eng::UiText* GameScene::Text(const std::string& name, eng::GameObject* parent) {
  return Object(name, parent)->AddComponent<eng::UiText>();
}

eng::UiImage* GameScene::Image(const std::string& name, eng::GameObject* parent) {
  return Object(name, parent)->AddComponent<eng::UiImage>();
}

eng::UiButton* GameScene::Button(const std::string& name, eng::GameObject* parent) {
  return Object(name, parent)->AddComponent<eng::UiButton>();
}

ImageArrayScript* GameScene::Frames(const std::string& name, int frames, eng::GameObject* parent) {
  eng::GameObject* o = Object(name, parent);
  o->AddComponent<eng::UiImage>();
  auto* script = o->AddComponent<ImageArrayScript>();
  // The sprites are numbered like their places in the array, so a picture's sprite tells which
  // frame it is.
  for (int i = 0; i < frames; ++i) script->spriteArray.push_back(eng::Sprite{i, {10, 10}});
  return script;
}

eng::Ref<eng::Transform> GameScene::Marker(const std::string& name, eng::Vec3 position) {
  return &Object(name, nullptr, position)->transform();
}

eng::GameObject* GameScene::TaggedMarker(const std::string& tag, eng::Vec3 position) {
  eng::GameObject* marker = Object(tag, nullptr, position);
  marker->SetTag(tag);
  return marker;
}

void GameScene::LoadGameFile(const std::string& sceneFile) {
  const std::filesystem::path assets = ORVANE_ASSET_DIR;
  // The root is set before the scene file is loaded, so that assets it refers to can be found.
  scene.assets().SetRoot(assets);
  eng::LoadSceneFile(scene, assets / "scenes" / sceneFile);
}

eng::GameObject* GameScene::SpawnZone(const std::string& tag, eng::Vec3 position) {
  eng::GameObject* zone = Object(tag, nullptr, position);
  zone->SetTag(tag);
  zone->AddComponent<eng::BoxCollider>();
  // The scene may already be running, so the new zone is activated here to take part in the next
  // Step.
  scene.Activate();
  return zone;
}

// Puts a zone right on the hero for a single frame and removes it, so that later steps do not meet
// it again. The scene must have a hero.
void GameScene::Touch(const std::string& tag) {
  eng::GameObject* zone = SpawnZone(tag, HeroPosition());
  Step();
  scene.Remove(zone);
}

eng::Vec3 GameScene::HeroPosition() const { return hero->transform().position(); }

void GameScene::SetPetThresholds(const std::vector<int32_t>& scores) {
  gm->pets.clear();
  for (int32_t score : scores)
    gm->pets.push_back(
        {.score = score, .frames = {eng::Sprite{0, {10, 10}}, eng::Sprite{1, {10, 10}}}});
}

// Overwrites the live record, loads from the store, copies the result and puts everything back,
// the install flag and the saver's marker included. It needs a scene with a saver.
SaveData GameScene::Stored() {
  const SaveData live = gm->saveData;
  const bool justInstalled = gm->justInstalled;
  const int32_t marker = saver->savedMarker;
  // Marks each field, so one that is still -7 after the load had nothing stored for it.
  for (const auto& [name, field] : SaveData::kFields) gm->saveData.*field = -7;
  saver->savedMarker = 0;
  saver->Load();
  const SaveData found = gm->saveData;
  gm->saveData = live;
  gm->justInstalled = justInstalled;
  saver->savedMarker = marker;
  return found;
}

// Skips the run itself: it writes the mode and score and calls the panel directly. The rest of the
// record has to be set before this call.
void GameScene::EndRun(GameMode mode, int32_t score) {
  gm->gameMode = mode;
  gm->score = score;
  ui->ShowGameOver();
}

bool Shown(const eng::GameObject& o) { return o.activeInHierarchy(); }
bool Shown(const eng::Component& c) { return Shown(c.gameObject()); }

}  // namespace Orvane::testkit
