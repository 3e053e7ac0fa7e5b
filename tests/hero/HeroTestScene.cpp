/*
 * Builds a small live scene around one hero and moves it frame by frame for tests. The constructor
 * wires the sound manager, run manager, death marker and hero by hand, then activates them
 * together. Step runs frames with empty input, and Touch combines SpawnZone and Step to give the
 * hero a contact lasting one frame.
 */
#include "hero/HeroTestScene.h"

#include <string>

#include "engine/Ui.h"

namespace Orvane {

namespace {

constexpr int kSoundSources = 4;
constexpr int kClipSamples = 10;
constexpr int kHealthIcons = 3;

}  // namespace

// The audio member is declared before the scene, so it already exists when the scene's services
// are built from it.
HeroTestScene::HeroTestScene(const Tuning& tune) : scene(testkit::WithAudio(audio)) {
  testkit::AddSoundManager(scene, kSoundSources, kClipSamples);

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
  // Tuning comes before activation, so the hero's creation sees the tuned values and may still
  // replace them.
  if (tune) tune(*hero);
  manager->orvane = hero;

  scene.Activate();
}

void HeroTestScene::Step(int frames) {
  for (int i = 0; i < frames; ++i) scene.Step(eng::FrameInput{});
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
  // Removing the zone keeps it from meeting the hero again in later frames.
  scene.Remove(zone);
}

}  // namespace Orvane
