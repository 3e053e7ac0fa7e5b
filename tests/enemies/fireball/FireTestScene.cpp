#include "enemies/fireball/FireTestScene.h"

#include <string>

#include "enemies/fireball/Fireball.h"
#include "engine/SpriteRenderer.h"

namespace Orvane {

namespace {

constexpr int kPhoenixFrames = 5;
constexpr int kHeadFrames = 2;
constexpr float kHeadSpacing = 1.5f;

eng::Sprite Frame(int index) { return eng::Sprite{index, {10, 10}}; }

}  // namespace

FireTestScene::FireTestScene(uint64_t seed) : rig(testkit::EnemyWorld(seed)) {
  rig.TaggedMarker("PhoenixEnter", kPhoenixEnter);
  rig.TaggedMarker("PhoenixExit", kPhoenixExit);
  rig.TaggedMarker("DragonEnter", kDragonEnter);
  rig.TaggedMarker("DragonExit", kDragonExit);
  fireball_.name = "Fireball";
  fireball_.file = "fire test";
  fireball_.description = {
      {"name", "Fireball"},
      {"tag", "Lightning"},
      {"components", {{{"type", "Fireball"}, {"speed", kFireballSpeed}}}},
      {"children",
       {{{"name", "FireballPassed"},
         {"tag", "Scored"},
         {"position", {1.3, 0, 0}},
         {"components", {{{"type", "BoxCollider"}, {"size", {0.3, 40}}}}}}}}};
  rig.scene.Activate();
}

std::vector<eng::GameObject*> FireTestScene::Fireballs() const {
  std::vector<eng::GameObject*> fireballs;
  for (eng::GameObject* o : rig.scene.FindAllWithTag("Lightning"))
    if (o->GetComponent<Fireball>()) fireballs.push_back(o);
  return fireballs;
}

eng::GameObject* FireTestScene::Shoot(eng::Vec3 from) {
  return rig.scene.Instantiate(fireball_, from, 0);
}

PhoenixScript* FireTestScene::AddPhoenix(int32_t attacks, const PhoenixTuning& tune) {
  eng::GameObject* o = rig.scene.CreateObject("Phoenix");
  o->SetTag("Phoenix");
  o->transform().SetPosition(kPhoenixSpawn);
  o->AddComponent<eng::SpriteRenderer>();
  auto* frames = o->AddComponent<SpriteArrayScript>();
  for (int i = 0; i < kPhoenixFrames; ++i) frames->spriteArray.push_back(Frame(i));
  eng::GameObject* beak = rig.scene.CreateObject("Beak", o);
  beak->transform().SetLocalPosition(kBeak);
  auto* phoenix = o->AddComponent<PhoenixScript>();
  phoenix->fireballPrefab = &fireball_;
  phoenix->transformFirePos = &beak->transform();
  phoenix->nextFlapTimeMin = 0.05f;
  phoenix->nextFlapTimeMax = 0.1f;
  if (tune) tune(*phoenix);
  rig.scene.Activate();
  rig.gm->phoenixFireballsToSpawn = attacks;
  return phoenix;
}

DragonManagerScript* FireTestScene::AddDragon(int32_t fireballs, int heads, const HeadTuning& tune) {
  eng::GameObject* body = rig.scene.CreateObject("Dragon");
  body->SetTag("DragonManager");
  body->transform().SetPosition(kDragonSpawn);
  for (int i = 0; i < heads; ++i) {
    eng::GameObject* o = rig.scene.CreateObject("Head" + std::to_string(i), body);
    o->SetTag("Dragon");
    o->transform().SetLocalPosition({-1 - kHeadSpacing * static_cast<float>(i), 0, 0});
    o->AddComponent<eng::SpriteRenderer>();
    auto* jaws = o->AddComponent<SpriteArrayScript>();
    for (int f = 0; f < kHeadFrames; ++f) jaws->spriteArray.push_back(Frame(f));
    eng::GameObject* mouth = rig.scene.CreateObject("Mouth", o);
    mouth->transform().SetLocalPosition({-0.5f, 0, 0});
    auto* head = o->AddComponent<DragonScript>();
    head->fireballPrefab = &fireball_;
    head->transformFirePos = &mouth->transform();
    if (tune) tune(*head);
  }
  auto* dragon = body->AddComponent<DragonManagerScript>();
  rig.scene.Activate();
  rig.gm->dragonFireballsToSpawn = fireballs;
  return dragon;
}

std::vector<DragonScript*> FireTestScene::HeadsOf(const DragonManagerScript& dragon) const {
  std::vector<DragonScript*> heads;
  dragon.gameObject().GetComponentsInChildren(heads);
  return heads;
}

}  // namespace Orvane
