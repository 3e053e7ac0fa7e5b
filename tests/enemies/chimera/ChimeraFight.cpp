/*
 * Sets up a fight between the hero and a Chimera made from the game's template, and offers steps
 * to move through it. The constructor places the hero, applies the tuning and finds the swipe's
 * two colliders. StepToFight then waits for the fighting state, and StepThroughAttack runs one
 * attack at a time.
 */
#include "enemies/chimera/ChimeraFight.h"

#include <utility>

#include "engine/Template.h"

namespace Orvane {

namespace {

// The hero's picture: its height is part of the special attack's spacing.
const eng::Sprite kHeroPicture{0, {130, 100}};

}  // namespace

ChimeraFight::ChimeraFight(int32_t attacks, const Tuning& tune,
                           std::function<void(PlayerScript&)> tuneHero)
    : rig(testkit::HeroAlone(std::move(tuneHero))) {
  eng::Scene& scene = rig.scene;
  rig.LoadGameFile("game_bosses.json");
  rig.LoadGameFile("game_chimera.json");

  gm = rig.gm;
  hero = rig.hero;
  hero->transform().SetPosition(kHeroPosition);
  rig.renderer->sprite = kHeroPicture;

  const eng::Template& made = *scene.FindTemplate("Chimera");
  eng::GameObject* o = scene.Instantiate(made, made.position, made.rotation);
  gm->chimeraNumAttacks = attacks;
  chimera = o->GetComponent<ChimeraScript>();
  if (tune) tune(*chimera);
  swipe = scene.FindWithTag("ChimeraSwipe");
  swipeHurts = swipe->GetComponent<eng::BoxCollider>();
  swipeScores = swipe->children().front()->GetComponent<eng::BoxCollider>();
}

// Asks before each step and once more after the last, so a condition that already holds costs no
// frame.
bool ChimeraFight::StepUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    Step();
  }
  return done();
}

void ChimeraFight::StepToFight() {
  StepUntil([&] { return chimera->phoenixState == ChimeraState::FIGHTING; });
}

// Waits for an attack to begin and then to end, and returns how many were counted meanwhile.
int32_t ChimeraFight::StepThroughAttack() {
  const int32_t before = chimera->AttacksDone();
  StepUntil([&] { return chimera->Attacking(); });
  StepUntil([&] { return !chimera->Attacking(); });
  return chimera->AttacksDone() - before;
}

}  // namespace Orvane
