/*
 * Builds enemy objects from JSON descriptions and checks that the named values arrive in the
 * matching component fields, including nested tables, an enum given by name and a reference to
 * another object in the scene. Build prepares the component types and the run manager first, then
 * hands the description to the template builder; the tests read the finished components back.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "enemies/GodsManager.h"
#include "enemies/HarpyScript.h"
#include "enemies/LightningScript.h"
#include "engine/FieldReader.h"
#include "engine/Scene.h"
#include "engine/SceneBuilder.h"
#include "engine/Template.h"
#include "testkit/EveryComponent.h"

namespace Orvane {
namespace {

// Builds one object from data in a scene that has the run manager every
// enemy looks for.
eng::GameObject* Build(eng::Scene& scene, nlohmann::json description) {
  // The description names its components as text, so their types have to be registered before
  // anything is built from it.
  testkit::RegisterEveryComponent();
  // Created and tagged ahead of the enemy, so that it is there to be found while the enemy is
  // being built.
  eng::GameObject* run = scene.CreateObject("GameManager");
  run->SetTag("GameManager");
  run->AddComponent<GameManager>();
  eng::Template t;
  t.name = "enemy";
  t.file = "enemies.json";
  t.description = std::move(description);
  return eng::BuildFromTemplate(scene, t);
}

TEST(EnemySceneData, GodsTablesReadTheirEntriesMarkersAndMethodsByName) {
  eng::Scene scene;
  // Has to exist before Build, because the entry refers to it by name alone.
  eng::GameObject* marker = scene.CreateObject("BoltStart");
  // One entry serves three tables; the fourth is left empty to cover a list with nothing in it.
  const nlohmann::json entry = {{"delayBeforeStart", 0.5},   {"startTrans", "BoltStart"},
                                {"attackMethod", "AT_PLAYER_AND_RANDOM"},
                                {"attackSpeed", 6},          {"numShots", 3},
                                {"minDelayBetweenShots", 0.1}, {"maxDelayBetweenShots", 0.3}};
  eng::GameObject* o = Build(scene, {{"name", "Gods"},
                                     {"components",
                                      {{{"type", "GodsManager"},
                                        {"enabled", false},
                                        {"attackTypeEndless", {entry}},
                                        {"attackType1", {entry, entry}},
                                        {"attackType2", nlohmann::json::array()},
                                        {"attackType3", {entry}}}}}});
  const GodsManager& gods = *o->GetComponent<GodsManager>();
  EXPECT_FALSE(gods.enabled());
  ASSERT_EQ(gods.attackType1.size(), 2u);
  // The second entry is the one examined, which shows that reading does not stop after the first.
  const GodsManager::SpawnStruct& e = gods.attackType1[1];
  EXPECT_FLOAT_EQ(e.delayBeforeStart, 0.5f);
  // The name must have become the marker's own transform, so the addresses are compared.
  EXPECT_EQ(e.startTrans.Get(), &marker->transform());
  EXPECT_EQ(e.attackMethod, GodsManager::AttackMethod::AT_PLAYER_AND_RANDOM);
  EXPECT_FLOAT_EQ(e.attackSpeed, 6);
  EXPECT_EQ(e.numShots, 3);
  EXPECT_FLOAT_EQ(e.minDelayBetweenShots, 0.1f);
  EXPECT_FLOAT_EQ(e.maxDelayBetweenShots, 0.3f);
  // The endless table has one entry of 3 shots, which gives 3; the empty table must give 0 and not
  // fail.
  EXPECT_EQ(gods.GetNumberOfShotsForAttackType(GodsManager::GodsAttackType::GODS_TYPE_ENDLESS), 3);
  EXPECT_EQ(gods.GetNumberOfShotsForAttackType(GodsManager::GodsAttackType::GODS_TYPE_2), 0);
}

TEST(EnemySceneData, HarpyAndBoltTuningIsReadByName) {
  eng::Scene scene;
  // All the numbers differ from one another, so a value that landed in the wrong field would be
  // noticed. The harpy and the bolt share one object, which also shows that each component takes
  // its values from its own block.
  eng::GameObject* o = Build(
      scene, {{"name", "Enemies"},
              {"components",
               {{{"type", "HarpyScript"},
                 {"flyToSpotDuration", 1.5},
                 {"flyToSpotDurationRandomRange", 0.1},
                 {"hoverDuration", 2},
                 {"hoverDurationRandomRange", 0.4},
                 {"flapMinDuration", 0.2},
                 {"flapMaxDuration", 0.3},
                 {"floatSpeed", 3},
                 {"floatScalar", 0.25},
                 {"attackSpeed", 4},
                 {"attackSpeedRandomRange", 1}},
                {{"type", "SpriteArrayScript"}},
                {{"type", "LightningScript"}, {"speed", 11}}}}});
  const HarpyScript& h = *o->GetComponent<HarpyScript>();
  EXPECT_FLOAT_EQ(h.flyToSpotDuration, 1.5f);
  EXPECT_FLOAT_EQ(h.flyToSpotDurationRandomRange, 0.1f);
  EXPECT_FLOAT_EQ(h.hoverDuration, 2);
  EXPECT_FLOAT_EQ(h.hoverDurationRandomRange, 0.4f);
  EXPECT_FLOAT_EQ(h.flapMinDuration, 0.2f);
  EXPECT_FLOAT_EQ(h.flapMaxDuration, 0.3f);
  EXPECT_FLOAT_EQ(h.floatSpeed, 3);
  EXPECT_FLOAT_EQ(h.floatScalar, 0.25f);
  EXPECT_FLOAT_EQ(h.attackSpeed, 4);
  EXPECT_FLOAT_EQ(h.attackSpeedRandomRange, 1);
  // Read from the last component in the list, after one that gives nothing but its type.
  EXPECT_FLOAT_EQ(o->GetComponent<LightningScript>()->speed, 11);
}

}  // namespace
}  // namespace Orvane
