#include "enemies/dragon/DragonManagerScript.h"

#include "core/GameManager.h"
#include "core/Tags.h"
#include "enemies/BossFlight.h"
#include "enemies/dragon/DragonScript.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Orvane {

void DragonManagerScript::OnCreate() {
  gameManager = scene().FindWithTag(tags::kGameManager)->GetComponent<GameManager>();
  enterPointTransform = &scene().FindWithTag(tags::kDragonEnter)->transform();
  exitPointTransform = &scene().FindWithTag(tags::kDragonExit)->transform();
  phaseStartTime = Now();
  cachedTransform = &transform();
  pathStart = cachedTransform->position();
  pathEnd = enterPointTransform->position();
  state = DragonState::ENTER_INIT;
}

// The run manager writes the stage's count just after making the dragon, so
// the count is shared out on the dragon's first frame.
void DragonManagerScript::Start() { ShareFireballs(); }

// Each head gets an equal share; the fireballs that do not divide evenly go
// one each to the first heads, so that the heads together fire exactly the
// stage's count and the stage can always be passed.
void DragonManagerScript::ShareFireballs() {
  std::vector<DragonScript*> heads;
  gameObject().GetComponentsInChildren(heads);
  dragonHeads.assign(heads.begin(), heads.end());
  if (heads.empty()) return;
  const auto n = static_cast<int32_t>(heads.size());
  const int32_t fireballs = gameManager->dragonFireballsToSpawn;
  for (int32_t i = 0; i < n; ++i) heads[i]->fireballsToSpawn = fireballs / n + (i < fireballs % n ? 1 : 0);
}

void DragonManagerScript::Update() {
  const eng::Vec3 p = cachedTransform->position();
  eng::Vec3 next = p;
  bool arrived = false;
  switch (state) {
    case DragonState::ENTER_INIT:
      phaseStartTime = Now();
      pathEnd = enterPointTransform->position();
      state = DragonState::ENTER_RUN;
      break;
    case DragonState::ENTER_RUN:
      next = Fly(arrived);
      if (arrived) LetHeadsAttack();
      break;
    case DragonState::EXIT_INIT:
      phaseStartTime = Now();
      pathStart = p;
      pathEnd = exitPointTransform->position();
      state = DragonState::EXIT_RUN;
      break;
    case DragonState::EXIT_RUN:
      next = Fly(arrived);
      if (arrived) scene().Remove(&gameObject());
      break;
    case DragonState::FIGHTING:  // the heads do the fighting
    case DragonState::ENTER_CLEANUP:
    case DragonState::EXIT_CLEANUP:
    case DragonState::MAX_NUM_STATES:
      break;
  }
  cachedTransform->SetPosition(next);
}

eng::Vec3 DragonManagerScript::Fly(bool& arrived) const {
  return BossFlightPosition(pathStart, pathEnd, Now() - phaseStartTime, enterDuration, arrived);
}

void DragonManagerScript::LetHeadsAttack() {
  state = DragonState::FIGHTING;
  for (const eng::Ref<DragonScript>& head : dragonHeads)
    if (head) head->AllowAttack();
}

int32_t DragonManagerScript::AttacksDone() const {
  int32_t done = 0;
  for (const eng::Ref<DragonScript>& head : dragonHeads)
    if (head) done += head->AttacksDone();
  return done;
}

void DragonManagerScript::Reflect(eng::FieldReader& f) {
  f.Duration("enterDuration", enterDuration);
  f.Field("state", state);
  f.NeedsTagged<GameManager>(tags::kGameManager);
  f.NeedsTagged(tags::kDragonEnter);
  f.NeedsTagged(tags::kDragonExit);
}

}  // namespace Orvane
