/*
 * Builds a small scene around one screen, with recorded sounds, a preference store in its own
 * folder and a run manager that is created but never stepped. The constructor sets up what the run
 * manager's creation reads; tests then add their objects, call Activate, write the record and
 * Step. Stored borrows the live run manager to read the store back and leaves it as it was.
 */
#include "screens/ScreenTestScene.h"

#include "hero/OrvanePet.h"
#include "presentation/SpriteArrayScript.h"

namespace Orvane::screentest {

namespace {

constexpr int kSoundSources = 8;
constexpr int kClipSamples = 500;

// An id that is not listed counts as an effect, so a new piece of music has to be added here.
SoundManager::SoundType KindOf(SoundId id) {
  switch (id) {
    case SoundId::MUSIC_BOSS_LOOP:
    case SoundId::MUSIC_GAME_OVER:
    case SoundId::MUSIC_GAME:
    case SoundId::MUSIC_ORVANE_ESCAPES_TOWER:
    case SoundId::MUSIC_GAME_OVER_NEW_HIGH_SCORE:
    case SoundId::SOUND_MUSIC_PET_UNLOCK: return SoundManager::SoundType::MUSIC;
    default: return SoundManager::SoundType::FX;
  }
}

eng::SceneServices ServicesFor(eng::AudioDevice& audio, eng::PreferenceStore& prefs) {
  eng::SceneServices services = testkit::WithAudio(audio);
  services.prefs = &prefs;
  return services;
}

// Given text is written before the store opens the path; with empty text the path names a file
// that does not exist yet, as on a first launch.
std::filesystem::path PrefsFile(const eng::testkit::TempFolder& folder, const std::string& text) {
  return text.empty() ? folder.path() / "prefs.json" : folder.Write("prefs.json", text);
}

}  // namespace

// Members are built in the order the header declares them: folder, sounds, prefs, scene. Each
// initialiser here uses only earlier ones, so moving a declaration would hand over something not
// yet built.
ScreenTestScene::ScreenTestScene(const std::string& storedFile)
    : prefs(PrefsFile(folder, storedFile)),
      scene(ServicesFor(sounds, prefs)) {
  testkit::AddSoundManager(scene, kSoundSources, kClipSamples, KindOf);

  eng::GameObject* run = Object("GameManager");
  run->SetTag("GameManager");
  manager = run->AddComponent<GameManager>();
  // Disabled before the scene goes live; Activate decides when its creation step runs.
  manager->SetEnabled(false);
  saver = run->AddComponent<SaveGame>();

  // What the run manager's creation step reads.
  pet = Object("OrvanePet");
  pet->AddComponent<OrvanePet>()->SetEnabled(false);
  pet->AddComponent<SpriteArrayScript>();
  manager->orvanePet = pet->GetComponent<OrvanePet>();
  manager->cameraTransform = &Object("Camera")->transform();
  manager->tower = Object("Tower");
  manager->textDebug = Text("TextDebug");
}

void ScreenTestScene::Activate() {
  scene.Activate();
  // Enabling lets the creation step run, and disabling it before the next Step keeps its frames
  // from running and changing the fields a test sets.
  manager->SetEnabled(true);
  manager->SetEnabled(false);
}

// Loads over the live record, keeps a copy of the result, then puts back the record and the two
// other values that a load may touch. The caller sees no change in the run manager or the saver.
SaveData ScreenTestScene::Stored() {
  const SaveData live = manager->saveData;
  const bool justInstalled = manager->justInstalled;
  const int32_t marker = saver->savedMarker;
  // A field still at -7 after the load was not found in the store.
  for (const auto& [name, field] : SaveData::kFields) manager->saveData.*field = -7;
  saver->savedMarker = 0;
  saver->Load();
  const SaveData found = manager->saveData;
  manager->saveData = live;
  manager->justInstalled = justInstalled;
  saver->savedMarker = marker;
  return found;
}

eng::GameObject* ScreenTestScene::Object(const std::string& name, eng::GameObject* parent) {
  return scene.CreateObject(name, parent);
}

eng::UiText* ScreenTestScene::Text(const std::string& name, eng::GameObject* parent) {
  return Object(name, parent)->AddComponent<eng::UiText>();
}

eng::UiImage* ScreenTestScene::Image(const std::string& name, eng::GameObject* parent) {
  return Object(name, parent)->AddComponent<eng::UiImage>();
}

eng::UiButton* ScreenTestScene::Button(const std::string& name, eng::GameObject* parent) {
  return Object(name, parent)->AddComponent<eng::UiButton>();
}

ImageArrayScript* ScreenTestScene::Frames(const std::string& name, int frames,
                                          eng::GameObject* parent) {
  eng::GameObject* o = Object(name, parent);
  o->AddComponent<eng::UiImage>();
  auto* script = o->AddComponent<ImageArrayScript>();
  for (int i = 0; i < frames; ++i) script->spriteArray.push_back(eng::Sprite{i, {10, 10}});
  return script;
}

// Replaces the earlier list. Each pet gets two frames.
void ScreenTestScene::SetPetThresholds(const std::vector<int32_t>& scores) {
  manager->pets.clear();
  for (int32_t score : scores)
    manager->pets.push_back({.score = score, .frames = {eng::Sprite{0, {10, 10}}, eng::Sprite{1, {10, 10}}}});
}

void ScreenTestScene::Step(int frames) {
  for (int i = 0; i < frames; ++i) scene.Step(eng::FrameInput{});
}

void ScreenTestScene::Tap() {
  eng::FrameInput tap;
  tap.taps = 1;
  scene.Step(tap);
}

bool ScreenTestScene::StepUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    Step();
  }
  // Asked once more after the last step, so a condition that comes true on the final frame counts.
  // A limit of 0 only asks.
  return done();
}

// Looks at the whole chain of parents: an object under a hidden one does not count as shown.
bool Shown(const eng::Component& c) { return c.gameObject().activeInHierarchy(); }

}  // namespace Orvane::screentest
