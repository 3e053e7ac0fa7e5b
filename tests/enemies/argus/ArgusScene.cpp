/*
 * Builds the scene in which Argus is tested and makes him from the game's template. The
 * constructor loads that template, Spawn instantiates a tuned copy and fills the pointers to his
 * eyes and lasers, and StepUntil then drives him by his state. Spawn must come before StepUntil or
 * RendererOf, which use those pointers.
 */
#include "enemies/argus/ArgusScene.h"

namespace Orvane::argustest {

ArgusScene::ArgusScene(uint64_t seed)
    : GameScene({.seed = seed,
                 .hero = testkit::Hero::Flying,
                 // Far to the left of every beam's end, so that nothing hurts him.
                 .tuneHero = [](PlayerScript& p) { p.transform().SetPosition({-40, 0, 0}); },
                 .sounds = true,
                 .clips = {.samples = 1000}}) {
  gm->gameMode = GameManager::GameMode::ARCADE;
  // His template takes these from the scene, so they are there before it loads.
  TaggedMarker("PhoenixEnter", kSpot);
  LoadGameFile("game_argus.json");
  template_ = scene.FindTemplate("Argus");
  Activate();
}

void ArgusScene::Spawn(int32_t lasersToSpawn, const nlohmann::json& tuning) {
  // The tuning goes into a copy, so ArgusTemplate() still gives the values as loaded.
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

bool ArgusScene::StepUntil(ArgusState state, int limit) {
  // Gone() is asked before `argus` is read, because the plain pointer dangles once he has removed
  // himself.
  for (int i = 0; i < limit && !Gone() && argus->argusState != state; ++i) Step();
  return !Gone() && argus->argusState == state;
}

eng::SpriteRenderer& ArgusScene::RendererOf(int eye) const {
  return *eyes[static_cast<size_t>(eye)]->gameObject().GetComponent<eng::SpriteRenderer>();
}

}  // namespace Orvane::argustest
