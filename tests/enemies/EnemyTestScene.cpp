#include "enemies/EnemyTestScene.h"

#include <algorithm>
#include <string>

#include "core/RegisterComponents.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SpriteRenderer.h"

namespace Orvane {

namespace {

constexpr int kSoundSources = 8;

std::shared_ptr<eng::AudioClip> ClipNamed(int id) {
  auto clip = std::make_shared<eng::AudioClip>();
  clip->name = std::to_string(id);
  clip->sampleRate = 1000;
  clip->channels = 1;
  clip->samples.assign(10, 0);
  return clip;
}

eng::SceneServices Playing(eng::AudioDevice& audio) {
  eng::SceneServices services;
  services.audio = &audio;
  return services;
}

}  // namespace

EnemyTestScene::EnemyTestScene(uint64_t seed) : scene(Playing(audio), seed) {
  eng::RegisterEngineComponents();
  RegisterGameComponents();

  eng::GameObject* sound = scene.CreateObject("SoundManager");
  for (int i = 0; i < kSoundSources; ++i) sound->AddComponent<eng::AudioSource>();
  auto* soundManager = sound->AddComponent<SoundManager>();
  for (int id = 0; id < static_cast<int>(SoundManager::SoundId::MAX_NUM_FX); ++id)
    soundManager->soundClips.push_back({ClipNamed(id), SoundManager::SoundType::FX});

  eng::GameObject* run = scene.CreateObject("GameManager");
  run->SetTag("GameManager");
  manager = run->AddComponent<GameManager>();
  manager->SetEnabled(false);
  manager->leftmostSkyTransform = Marker("LeftLine", {kLeftLineX, 0, 0});
  manager->harpyFlyToTransform = Marker("HoverSpot", {kHoverSpotX, 0, 0});
  manager->lightningBottomTransform = Marker("LightningBottom", {0, kLightningBottomY, 0});
  manager->lightningTopTransform = Marker("LightningTop", {0, kLightningTopY, 0});

  boltTemplate = std::make_shared<eng::Template>();
  boltTemplate->name = "Lightning";
  boltTemplate->file = "enemy test";
  boltTemplate->position = kBoltTemplatePosition;
  boltTemplate->description = {{"name", "Lightning"},
                               {"tag", "Lightning"},
                               {"components", {{{"type", "LightningScript"}}}}};
  manager->lightningPrefab = boltTemplate.get();

  eng::GameObject* orvane = scene.CreateObject("Orvane");
  hero = orvane->AddComponent<PlayerScript>();
  hero->SetEnabled(false);
  manager->orvane = hero;

  eng::GameObject* heavens = scene.CreateObject("Gods");
  gods = heavens->AddComponent<GodsManager>();
  gods->SetEnabled(false);
  manager->godsManager = gods;

  scene.Activate();
}

eng::Ref<eng::Transform> EnemyTestScene::Marker(const char* name, eng::Vec3 position) {
  eng::GameObject* marker = scene.CreateObject(name);
  marker->transform().SetPosition(position);
  return &marker->transform();
}

void EnemyTestScene::Step(int frames) {
  for (int i = 0; i < frames; ++i) scene.Step(eng::FrameInput{});
}

int EnemyTestScene::Played(SoundManager::SoundId id) const {
  const std::string name = std::to_string(static_cast<int>(id));
  return static_cast<int>(std::count(audio.played.begin(), audio.played.end(), name));
}

HarpyScript* EnemyTestScene::AddHarpy(eng::Vec3 position, const HarpyTuning& tune) {
  eng::GameObject* o = scene.CreateObject("Harpy");
  o->SetTag("Harpy");
  o->transform().SetPosition(position);
  o->AddComponent<eng::SpriteRenderer>();
  auto* wings = o->AddComponent<SpriteArrayScript>();
  wings->spriteArray = {eng::Sprite{0, {10, 10}}, eng::Sprite{1, {10, 10}}};
  auto* harpy = o->AddComponent<HarpyScript>();
  if (tune) tune(*harpy);
  scene.Activate();
  return harpy;
}

SpriteArrayScript& EnemyTestScene::WingsOf(const HarpyScript& harpy) const {
  return *harpy.gameObject().GetComponent<SpriteArrayScript>();
}

}  // namespace Orvane
