/*
 * Sets up a hand-built interface scene in which advertising tests can run, and the controls to
 * drive it. Services connects the scene to members that record dialogs and opened pages and supply
 * the date; the constructor creates the objects, wires them to the run manager and the interface,
 * and only then activates the scene. A test then ends a run with EndRun, moves time with Step or
 * RunPast, closes the interstitial through FakeAds and reads the saved record with Stored.
 */
#include "screens/AdsTestScene.h"

#include <utility>

#include "audio/SoundManager.h"
#include "hero/OrvanePet.h"
#include "persistence/SaveGame.h"
#include "engine/Ui.h"
#include "presentation/ImageArrayScript.h"
#include "presentation/SpriteArrayScript.h"

namespace Orvane::adstest {

// The callback is kept, not run; another call before Close replaces it.
void FakeAds::ShowInterstitial(std::function<void()> closed) {
  ++shown;
  onClosed = std::move(closed);
}

void FakeAds::Close() {
  // The exchange empties onClosed before the callback runs, so a callback that shows another
  // interstitial keeps its new one, and a second Close does nothing.
  if (auto closed = std::exchange(onClosed, nullptr)) closed();
}

void RecordingDialogs::Answer(const std::string& label) {
  // Needs at least one opened dialog. A label without a button runs nothing.
  for (const auto& b : opened.back().Buttons())
    if (b.label == label) b.action();
}

namespace {

eng::GameObject* Child(eng::Scene& scene, const char* name, eng::GameObject* parent) {
  return scene.CreateObject(name, parent);
}

template <class T>
T* With(eng::Scene& scene, const char* name, eng::GameObject* parent) {
  return Child(scene, name, parent)->AddComponent<T>();
}

// Picture i sits at index i, so a test can read the shown index from the picture number.
ImageArrayScript* Frames(eng::Scene& scene, const char* name, int frames, eng::GameObject* parent) {
  eng::GameObject* o = Child(scene, name, parent);
  o->AddComponent<eng::UiImage>();
  o->AddComponent<eng::UiButton>();
  auto* script = o->AddComponent<ImageArrayScript>();
  for (int i = 0; i < frames; ++i) script->spriteArray.push_back(eng::Sprite{i, {10, 10}});
  return script;
}

}  // namespace

// Runs while `scene` is being initialised; the members it refers to are declared ahead of `scene`
// and so already exist. The callbacks hold `this`, and `today` is read at the call, so a test may
// change it later.
eng::SceneServices AdsTestScene::Services() {
  eng::SceneServices services;
  services.prefs = &prefs;
  services.openUrl = [this](const std::string& url) { openedUrls.push_back(url); };
  services.dialogs = &dialogs;
  services.utcDayOfYear = [this] { return today; };
  return services;
}

AdsTestScene::AdsTestScene() : prefs(folder.path() / "prefs.json"), scene(Services()) {
  scene.CreateObject("SoundManager")->AddComponent<SoundManager>();

  eng::GameObject* run = scene.CreateObject("GameManager");
  run->SetTag("GameManager");
  manager = run->AddComponent<GameManager>();
  // Disabled before activation so that the run manager does not start with the scene.
  manager->SetEnabled(false);
  run->AddComponent<SaveGame>();
  config = run->AddComponent<GameConfig>();
  eng::GameObject* pet = scene.CreateObject("OrvanePet");
  pet->AddComponent<OrvanePet>()->SetEnabled(false);
  pet->AddComponent<SpriteArrayScript>();
  manager->orvanePet = pet->GetComponent<OrvanePet>();
  manager->cameraTransform = &scene.CreateObject("Camera")->transform();
  manager->tower = scene.CreateObject("Tower");
  manager->textDebug = With<eng::UiText>(scene, "TextDebug", nullptr);

  eng::GameObject* root = scene.CreateObject("Interface");
  root->SetTag("InterfaceManager");
  ui = root->AddComponent<InterfaceManager>();
  ui->storePageUrl = "https://orvane.game/";
  eng::GameObject* panel = Child(scene, "GameOver", root);
  ui->gameObjectGameOver = panel;
  ui->buttonSettings = With<eng::UiButton>(scene, "Settings", panel);
  ui->soundButtonsArea = Child(scene, "SoundButtons", panel);
  ui->buttonSoundFX = Frames(scene, "SoundFX", 2, panel)->gameObject().GetComponent<eng::UiButton>();
  ui->buttonMusic = Frames(scene, "Music", 2, panel)->gameObject().GetComponent<eng::UiButton>();
  ui->imageDarken = With<eng::UiImage>(scene, "Darken", root);
  ui->textGameOverHeader = With<eng::UiText>(scene, "Header", panel);
  ui->scorePanel = Child(scene, "ScorePanel", panel);
  ui->textScore = With<eng::UiText>(scene, "Score", panel);
  ui->textBest = With<eng::UiText>(scene, "Best", panel);
  ui->arcadePanel = Child(scene, "ArcadePanel", panel);
  ui->textArcadeStage = With<eng::UiText>(scene, "Stage", panel);
  ui->textPetButton = With<eng::UiText>(scene, "PetCaption", panel);
  ImageArrayScript* petFrames = Frames(scene, "PetPicture", 6, panel);
  ui->imagePetButton = petFrames->gameObject().GetComponent<eng::UiImage>();
  ui->imageArrayScriptPetButton = petFrames;
  ui->petHighlight = Child(scene, "PetHighlight", panel);
  ui->button_DEBUGreset = With<eng::UiButton>(scene, "DebugReset", panel);
  ui->textCredits = With<eng::UiText>(scene, "Credits", panel);
  ui->textPetHelp = With<eng::UiText>(scene, "PetHelp", panel);
  ui->textGameVersion = With<eng::UiText>(scene, "Version", panel);

  ads = scene.CreateObject("Advertising")->AddComponent<FakeAds>();

  scene.Activate();
  // The run manager's creation step, but none of its frames.
  manager->SetEnabled(true);
  manager->SetEnabled(false);
  Step();
}

void AdsTestScene::Step(int frames) {
  for (int i = 0; i < frames; ++i) scene.Step(eng::FrameInput{});
}

// Stops at the first frame strictly after `seconds`, and takes no step if the clock is already
// past it.
void AdsTestScene::RunPast(double seconds) {
  while (scene.Now() <= seconds) Step();
}

void AdsTestScene::EndRun(GameManager::GameMode mode, int32_t score) {
  // Set before the panel opens, so that it shows this run.
  manager->gameMode = mode;
  manager->score = score;
  ui->ShowGameOver();
}

SaveData AdsTestScene::Stored() {
  // Load overwrites the manager's record, so the live one is set aside and put back; progress not
  // yet saved survives the check.
  const SaveData live = manager->saveData;
  SaveGame::Instance->Load();
  const SaveData stored = manager->saveData;
  manager->saveData = live;
  return stored;
}

}  // namespace Orvane::adstest
