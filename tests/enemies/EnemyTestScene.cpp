/*
 * Builds a small scene for enemy tests by hand: a run manager, hero and gods that are all
 * disabled, the markers and bolt template they refer to, and a sound manager on a recording
 * device. The constructor wires the objects together and activates the scene once at the end.
 * AddHarpy then puts harpies in and activates again, and Step moves time on with empty input.
 */
#include "enemies/EnemyTestScene.h"

#include "engine/SpriteRenderer.h"
#include "testkit/EveryComponent.h"

namespace Orvane {

namespace {

constexpr int kSoundSources = 8;
constexpr int kClipSamples = 10;

}  // namespace

// The scene is built on the audio device, so `audio` has to stay declared before `scene`: members
// are constructed in that order and destroyed in reverse.
EnemyTestScene::EnemyTestScene(uint64_t seed) : scene(testkit::WithAudio(audio), seed) {
  testkit::RegisterEveryComponent();
  testkit::AddSoundManager(scene, kSoundSources, kClipSamples);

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
  // The run manager gets a plain pointer; the boltTemplate member keeps the template alive.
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

HarpyScript* EnemyTestScene::AddHarpy(eng::Vec3 position, const HarpyTuning& tune) {
  eng::GameObject* o = scene.CreateObject("Harpy");
  o->SetTag("Harpy");
  o->transform().SetPosition(position);
  o->AddComponent<eng::SpriteRenderer>();
  auto* wings = o->AddComponent<SpriteArrayScript>();
  wings->spriteArray = {eng::Sprite{0, {10, 10}}, eng::Sprite{1, {10, 10}}};
  auto* harpy = o->AddComponent<HarpyScript>();
  // Tuning has to come before Activate, since a harpy draws its random timings at creation and
  // later changes would miss those draws.
  if (tune) tune(*harpy);
  scene.Activate();
  return harpy;
}

SpriteArrayScript& EnemyTestScene::WingsOf(const HarpyScript& harpy) const {
  return *harpy.gameObject().GetComponent<SpriteArrayScript>();
}

}  // namespace Orvane
