#include "hero/HeroTestScene.h"

#include <algorithm>
#include <memory>

#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Ui.h"

namespace Orvane {

namespace {

constexpr int kSoundSources = 4;
constexpr int kHealthIcons = 3;

std::shared_ptr<eng::AudioClip> ClipNamed(int id) {
  auto clip = std::make_shared<eng::AudioClip>();
  clip->name = std::to_string(id);
  clip->sampleRate = 1000;
  clip->channels = 1;
  clip->samples.assign(10, 0);
  return clip;
}

eng::SceneServices WithAudio(eng::AudioDevice& device) {
  eng::SceneServices services;
  services.audio = &device;
  return services;
}

}  // namespace

HeroTestScene::HeroTestScene(const Tuning& tune) : scene(WithAudio(audio)) {
  eng::GameObject* sound = scene.CreateObject("SoundManager");
  for (int i = 0; i < kSoundSources; ++i) sound->AddComponent<eng::AudioSource>();
  auto* soundManager = sound->AddComponent<SoundManager>();
  for (int id = 0; id < static_cast<int>(SoundManager::SoundId::MAX_NUM_FX); ++id)
    soundManager->soundClips.push_back({ClipNamed(id), SoundManager::SoundType::FX});

  eng::GameObject* run = scene.CreateObject("GameManager");
  run->SetTag("GameManager");
  manager = run->AddComponent<GameManager>();
  manager->SetEnabled(false);
  for (int i = 0; i < kHealthIcons; ++i) {
    eng::GameObject* icon = scene.CreateObject("Health" + std::to_string(i), run);
    manager->imageHealth.emplace_back(icon->AddComponent<eng::UiImage>());
  }

  deadBottom = scene.CreateObject("DeadBottom");
  deadBottom->transform().SetPosition({0, -10, 0});

  eng::GameObject* orvane = scene.CreateObject("Orvane");
  renderer = orvane->AddComponent<eng::SpriteRenderer>();
  wings = orvane->AddComponent<SpriteArrayScript>();
  wings->spriteArray = {eng::Sprite{0, {10, 10}}, eng::Sprite{1, {10, 10}}};
  collider = orvane->AddComponent<eng::PolygonCollider>();
  collider->points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  hero = orvane->AddComponent<PlayerScript>();
  hero->deadBottomObject = deadBottom;
  if (tune) tune(*hero);
  manager->orvane = hero;

  scene.Activate();
}

void HeroTestScene::Step(int frames) {
  for (int i = 0; i < frames; ++i) scene.Step(eng::FrameInput{});
}

int HeroTestScene::Played(SoundManager::SoundId id) const {
  const std::string name = std::to_string(static_cast<int>(id));
  return static_cast<int>(std::count(audio.played.begin(), audio.played.end(), name));
}

eng::GameObject* HeroTestScene::SpawnZone(const std::string& tag, eng::Vec3 position) {
  eng::GameObject* zone = scene.CreateObject(tag);
  zone->SetTag(tag);
  zone->transform().SetPosition(position);
  zone->AddComponent<eng::BoxCollider>();
  scene.Activate();
  return zone;
}

void HeroTestScene::Touch(const std::string& tag) {
  eng::GameObject* zone = SpawnZone(tag, HeroPosition());
  Step();
  scene.Remove(zone);
}

}  // namespace Orvane
