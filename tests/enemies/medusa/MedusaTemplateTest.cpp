// Medusa as the game's own scene data builds her.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/StageTypeRules.h"
#include "core/Tags.h"
#include "enemies/medusa/MedusaScript.h"
#include "engine/Collider.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "testkit/GameScene.h"

namespace Orvane {
namespace {

// The game's world, the bosses' markers and Medusa's own file, not started:
// nothing runs, objects only sit where the data puts them.
class MedusaWorld : public testkit::GameScene {
 public:
  MedusaWorld() {
    scene.SetSortingLayers({"Background", "Default", "Foreground"});
    for (const char* file : {"game_world.json", "game_bosses.json", "game_medusa.json"})
      LoadGameFile(file);
  }

  // A copy of her template where the run manager makes her.
  eng::GameObject& SpawnMedusa() {
    const eng::Template& t = *scene.FindTemplate("Medusa");
    return *scene.Instantiate(t, t.position, t.rotation);
  }
};

eng::WorldShape ShapeOf(const eng::Collider& c) {
  eng::WorldShape shape;
  c.ComputeWorldShape(shape);
  return shape;
}

eng::GameObject* Descendant(const eng::GameObject& parent, const std::string& name) {
  for (eng::GameObject* c : parent.children()) {
    if (c->name() == name) return c;
    if (eng::GameObject* found = Descendant(*c, name)) return found;
  }
  return nullptr;
}

eng::GameObject& Part(const eng::GameObject& medusa, const std::string& name) {
  eng::GameObject* part = Descendant(medusa, name);
  if (!part) throw std::runtime_error("no " + name + " in her template");
  return *part;
}

TEST(MedusaTemplate, TheRunManagerFindsHerRootByHerTagAndReportsIt) {
  MedusaWorld game;
  eng::GameObject& root = game.SpawnMedusa();
  ASSERT_EQ(game.scene.FindWithTag(tags::kMedusa), &root);
  ASSERT_NE(root.GetComponent<MedusaScript>(), nullptr);
  const BossStatus status = RulesOf(GameManager::StageType::MEDUSA).status(root);
  EXPECT_EQ(status.state, "ENTER_INIT");
  EXPECT_EQ(status.attacks, 0);
  // Everything of her that can touch the hero hurts him, except the band
  // that credits her last obstacle.
  std::vector<eng::Collider*> colliders;
  root.GetComponentsInChildren(colliders);
  ASSERT_GE(colliders.size(), 4u);
  for (const eng::Collider* c : colliders) {
    const std::string& tag = c->gameObject().tag();
    EXPECT_TRUE(tag == tags::kMedusa || tag == tags::kScored) << c->gameObject().name() << ": " << tag;
  }
}

// The beam at one scale of its growth, on her moved and scaled as she might be.
struct BeamCase {
  const char* name;
  int step;  // 0: rest to first end scale, 1: first to second
  float t;
  float rootScale;
};

void PrintTo(const BeamCase& c, std::ostream* out) { *out << c.name; }

class MedusaBeamShape : public testing::TestWithParam<BeamCase> {};

TEST_P(MedusaBeamShape, HitsExactlyWhereItIsDrawn) {
  const BeamCase& c = GetParam();
  MedusaWorld game;
  eng::GameObject& root = game.SpawnMedusa();
  root.transform().SetPosition({4.6f, 1.3f, 0});
  root.transform().SetLocalScale({c.rootScale, c.rootScale, 1});
  const MedusaScript& m = *root.GetComponent<MedusaScript>();
  eng::Transform& gaze = *m.transformLaser;
  const eng::Vec3 rest = gaze.localScale();
  gaze.SetLocalScale(c.step == 0 ? eng::Slerp(rest, m.laserEndScale_1, c.t)
                                 : eng::Slerp(m.laserEndScale_1, m.laserEndScale_2, c.t));

  eng::GameObject& beam = Part(root, "MedusaBeam");
  ASSERT_EQ(beam.tag(), tags::kMedusa);
  const eng::SpriteRenderer::Box drawn = beam.GetComponent<eng::SpriteRenderer>()->bounds();
  const eng::WorldShape hit = ShapeOf(*beam.GetComponent<eng::BoxCollider>());
  constexpr float kTolerance = 1e-4f;
  EXPECT_NEAR(hit.min.x, drawn.center.x - drawn.size.x / 2, kTolerance);
  EXPECT_NEAR(hit.max.x, drawn.center.x + drawn.size.x / 2, kTolerance);
  EXPECT_NEAR(hit.min.y, drawn.center.y - drawn.size.y / 2, kTolerance);
  EXPECT_NEAR(hit.max.y, drawn.center.y + drawn.size.y / 2, kTolerance);
  // It leaves from her eyes, level with her, towards the hero.
  EXPECT_NEAR(hit.max.x, gaze.position().x, kTolerance);
  EXPECT_NEAR((hit.min.y + hit.max.y) / 2, root.transform().position().y, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Growth, MedusaBeamShape,
                         testing::Values(BeamCase{"AtRest", 0, 0, 1}, BeamCase{"ShootingOut", 0, 0.5f, 1},
                                         BeamCase{"FullLengthThin", 0, 1, 1}, BeamCase{"Swelling", 1, 0.5f, 1},
                                         BeamCase{"AtItsWidest", 1, 1, 1},
                                         BeamCase{"AtItsWidestOnALargerMedusa", 1, 1, 1.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Her stage ends when this band sweeps over the hero; by then nothing of her
// that hurts may still reach him, or he would be hit after her stage is over
// (during the level's fly-off, or in the next ENDLESS stage).
TEST(MedusaTemplate, HerLastObstacleIsCreditedOnlyOnceSheIsClearPastTheHero) {
  MedusaWorld game;
  eng::GameObject& root = game.SpawnMedusa();
  eng::GameObject* hero = game.scene.Find("Orvane");
  ASSERT_NE(hero, nullptr);
  const eng::WorldShape heroShape = ShapeOf(*hero->GetComponent<eng::Collider>());
  const float heroWidth = heroShape.max.x - heroShape.min.x;

  const eng::WorldShape band = ShapeOf(*Part(root, "MedusaPassed").GetComponent<eng::Collider>());
  EXPECT_GT(band.max.y - band.min.y, 10.0f) << "the band must reach the hero at any height";
  // Her body until the spin, her coil from then on: the charge is the coil.
  eng::GameObject& coil = Part(root, "MedusaSpin");
  coil.SetActive(true);
  for (const eng::GameObject* hurting : {&root, &coil}) {
    const eng::WorldShape hurts = ShapeOf(*hurting->GetComponent<eng::Collider>());
    EXPECT_GT(band.min.x - hurts.max.x, heroWidth) << hurting->name();
  }
}

}  // namespace
}  // namespace Orvane
