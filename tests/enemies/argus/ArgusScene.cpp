#include "enemies/argus/ArgusScene.h"

#include <filesystem>

#include "engine/AssetLibrary.h"
#include "engine/Collider.h"
#include "engine/SceneBuilder.h"
#include "presentation/SpriteArrayScript.h"
#include "testkit/EveryComponent.h"

namespace Orvane::argustest {

namespace {

constexpr int kSoundSources = 8;
constexpr int kClipSamples = 1000;

}  // namespace

ArgusScene::ArgusScene(uint64_t seed) : scene(testkit::WithAudio(audio), seed) {
  testkit::RegisterEveryComponent();
  testkit::AddSoundManager(scene, kSoundSources, kClipSamples);
  scene.assets().SetRoot(ORVANE_ASSET_DIR);

  // His template takes these from the scene, so they are there before it loads.
  eng::GameObject* run = scene.CreateObject("GameManager");
  run->SetTag("GameManager");
  gm = run->AddComponent<GameManager>();
  gm->SetEnabled(false);
  gm->gameMode = GameManager::GameMode::ARCADE;

  eng::GameObject* spot = scene.CreateObject("PhoenixEnter");
  spot->SetTag("PhoenixEnter");
  spot->transform().SetPosition(kSpot);

  eng::LoadSceneFile(scene, std::filesystem::path(ORVANE_ASSET_DIR) / "scenes" / "game_argus.json");
  template_ = scene.FindTemplate("Argus");

  // Far to the left of every beam's end, so that nothing hurts him.
  eng::GameObject* orvane = scene.CreateObject("Orvane");
  orvane->transform().SetPosition({-40, 0, 0});
  orvane->AddComponent<eng::SpriteRenderer>();
  orvane->AddComponent<SpriteArrayScript>();
  orvane->AddComponent<eng::PolygonCollider>()->points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
  hero = orvane->AddComponent<PlayerScript>();
  gm->orvane = hero;
  scene.Activate();
}

void ArgusScene::Spawn(int32_t lasersToSpawn, const nlohmann::json& tuning) {
  copy_ = std::make_shared<eng::Template>(*template_);
  for (auto& component : copy_->description["components"])
    if (component["type"] == "ArgusManagerScript") component.update(tuning);
  gm->argusLasersToSpawn = lasersToSpawn;
  eng::GameObject* root = scene.Instantiate(*copy_, copy_->position, copy_->rotation);
  argus = root->GetComponent<ArgusManagerScript>();
  for (size_t i = 0; i < eyes.size(); ++i) {
    eyes[i] = argus->argusEyeScript[i].Get();
    lasers[i] = eyes[i]->laser.Get();
  }
}

void ArgusScene::Step(int frames) {
  for (int i = 0; i < frames; ++i) scene.Step(eng::FrameInput{});
}

bool ArgusScene::StepUntil(ArgusState state, int limit) {
  for (int i = 0; i < limit && !Gone() && argus->argusState != state; ++i) Step();
  return !Gone() && argus->argusState == state;
}

eng::SpriteRenderer& ArgusScene::RendererOf(int eye) const {
  return *eyes[static_cast<size_t>(eye)]->gameObject().GetComponent<eng::SpriteRenderer>();
}

}  // namespace Orvane::argustest
