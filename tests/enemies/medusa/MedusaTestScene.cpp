/*
 * Builds the sky's markers and a Medusa with fixed timings, and steps the scene for the tests. The
 * constructor places the markers first; AddMedusa then assembles her and keeps a reference that
 * reads as null once she is removed. The position, beam and head readers dereference it unchecked,
 * so they need her alive.
 */
#include "enemies/medusa/MedusaTestScene.h"

#include "core/Tags.h"
#include "engine/SpriteRenderer.h"

namespace Orvane {

namespace {

// Two sprites make both index 0 and index 1 valid.
void WithTwoFrames(eng::GameObject& o) {
  o.AddComponent<eng::SpriteRenderer>();
  o.AddComponent<SpriteArrayScript>()->spriteArray = {eng::Sprite{0, {10, 10}}, eng::Sprite{1, {10, 10}}};
}

}  // namespace

MedusaTestScene::MedusaTestScene() {
  rig.gm->leftmostSkyTransform = rig.Marker("LeftLine", {kLeftLineX, 0, 0});
  rig.TaggedMarker(std::string(tags::kPhoenixEnter), {kSpotX, 0, 0});
  rig.scene.Activate();
}

MedusaScript* MedusaTestScene::AddMedusa(int32_t count, const Tuning& tune) {
  eng::GameObject* root = rig.scene.CreateObject("Medusa");
  root->SetTag(std::string(tags::kMedusa));
  root->transform().SetPosition(kSpawn);
  WithTwoFrames(*root);
  eng::GameObject* head = rig.scene.CreateObject("MedusaHead", root);
  WithTwoFrames(*head);
  eng::GameObject* gaze = rig.scene.CreateObject("MedusaGaze", root);
  gaze->transform().SetLocalScale(kLaserRest);

  auto* m = root->AddComponent<MedusaScript>();
  m->nextAttackMin = m->nextAttackMax = kAttackPause;
  m->nextFlapTimeMin = m->nextFlapTimeMax = 0.1f;
  m->enterDuration = kEnterDuration;
  m->finalAttackSpeed = kChargeSpeed;
  m->fullLaserTime = kLaserTime;
  m->spriteArrayScriptHead = head->GetComponent<SpriteArrayScript>();
  m->transformLaser = &gaze->transform();
  m->laserEndScale_1 = kLaserEnd1;
  m->laserEndScale_2 = kLaserEnd2;
  // Runs after the values above so a test can override them; an empty function is skipped.
  if (tune) tune(*m);
  rig.scene.Activate();
  // As the run manager does: the count is written after the copy is made
  // and read when she starts.
  rig.gm->medusaFireballsToSpawn = count;
  medusa_ = m;
  return m;
}

MedusaScript* MedusaTestScene::Medusa() const { return medusa_.Get(); }

// Checks before each step, so a condition already met costs no frame, and once more at the end: a
// limit of 3 allows three steps and four checks.
bool MedusaTestScene::StepUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    Step();
  }
  return done();
}

// Her absence counts as not being in the state, so a wait that outlasts her returns false.
bool MedusaTestScene::StepUntilState(MedusaState state, int limit) {
  return StepUntil([&] { return Medusa() && Medusa()->state == state; }, limit);
}

eng::Vec3 MedusaTestScene::Position() const { return Medusa()->transform().position(); }

eng::Vec3 MedusaTestScene::BeamScale() const { return Medusa()->transformLaser->localScale(); }

int MedusaTestScene::HeadFrame() const { return Medusa()->spriteArrayScriptHead->index; }

}  // namespace Orvane
