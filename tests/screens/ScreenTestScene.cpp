#include "screens/ScreenTestScene.h"

#include <memory>

#include "hero/OrvanePet.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioSource.h"
#include "presentation/SpriteArrayScript.h"

namespace Orvane::screentest {

namespace {

constexpr int kSoundSources = 8;

std::shared_ptr<eng::AudioClip> ClipNamed(int id) {
  auto clip = std::make_shared<eng::AudioClip>();
  clip->name = std::to_string(id);
  clip->sampleRate = 1000;
  clip->channels = 1;
  clip->samples.assign(500, 0);
  return clip;
}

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
  eng::SceneServices services;
  services.audio = &audio;
  services.prefs = &prefs;
  return services;
}

}  // namespace

int SoundLog::Count(SoundId id) const {
  int n = 0;
  for (const Played& p : played)
    if (p.id == id) ++n;
  return n;
}

void SoundLog::Play(eng::VoiceId, const eng::AudioClip& clip, float, float pitch, bool loop) {
  const auto id = static_cast<SoundId>(std::stoi(clip.name));
  played.push_back({id, pitch, loop});
  if (onPlay) onPlay(id);
}

ScreenTestScene::ScreenTestScene()
    : prefs(folder.path() / "prefs.json"),
      scene(ServicesFor(sounds, prefs)) {
  eng::GameObject* sound = Object("SoundManager");
  for (int i = 0; i < kSoundSources; ++i) sound->AddComponent<eng::AudioSource>();
  auto* soundManager = sound->AddComponent<SoundManager>();
  for (int id = 0; id < static_cast<int>(SoundId::MAX_NUM_FX); ++id)
    soundManager->soundClips.push_back({ClipNamed(id), KindOf(static_cast<SoundId>(id))});

  eng::GameObject* run = Object("GameManager");
  run->SetTag("GameManager");
  manager = run->AddComponent<GameManager>();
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
  manager->SetEnabled(true);
  manager->SetEnabled(false);
}

SaveData ScreenTestScene::Stored() {
  const SaveData live = manager->saveData;
  const bool justInstalled = manager->justInstalled;
  const int32_t marker = saver->savedMarker;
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
  return done();
}

bool Shown(const eng::Component& c) { return c.gameObject().activeInHierarchy(); }

}  // namespace Orvane::screentest
