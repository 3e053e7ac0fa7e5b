/*
 * Checks that a level containing a boss stage is refused at load time when the GameManager has no
 * template for that boss. Both tests rewrite the game's scene data in the same way and differ in
 * one point, the phoenix template, so the refusal can be put down to that alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/FieldReader.h"
#include "engine/Scene.h"
#include "testkit/ShippedScene.h"

namespace Orvane {
namespace {

using ::testing::HasSubstr;
using nlohmann::json;

// The game's scene with its first ARCADE level ending in a phoenix, given a
// template of its own or none.
void EndFirstLevelWithPhoenix(testkit::ShippedScene& data, bool withTemplate) {
  // Drops existing phoenix stages, then gives the first ARCADE level two stages with the phoenix
  // second. That position is the stageStructs[1] in the expected message.
  data.Edit("game.json", [withTemplate](json& doc) {
    json& run = testkit::ShippedScene::Component(testkit::ShippedScene::Object(doc, "GameManager"),
                                                 "GameManager");
    // No other table asks for a phoenix.
    const auto dropPhoenix = [](json& table) {
      // remove_if moves the stages to keep to the front and erase cuts off the rest, so the
      // remaining order is unchanged.
      table.erase(std::remove_if(table.begin(), table.end(),
                                 [](const json& stage) { return stage["type"] == "PHOENIX"; }),
                  table.end());
    };
    dropPhoenix(run["stages"]);
    for (json& level : run["stagesArcadeList"]) dropPhoenix(level["stageStructs"]);
    run["stagesArcadeList"][0]["stageStructs"] = {{{"type", "PILLARS"}, {"numObjectsToSpawn", 3}},
                                                  {{"type", "PHOENIX"}, {"numObjectsToSpawn", 4}}};
    // Removed in both cases, so the template added below is the only one the field can name.
    run.erase("phoenixPrefab");
    if (!withTemplate) return;
    // The field refers to a template by name, so the two strings have to match.
    doc["templates"].push_back({{"name", "TestPhoenix"}, {"tag", "Phoenix"}});
    run["phoenixPrefab"] = "TestPhoenix";
  });
}

TEST(BossStageData, ABossStageNeedsItsBossTemplate) {
  testkit::ShippedScene data;
  EndFirstLevelWithPhoenix(data, false);
  eng::Scene scene;
  // Catches the error by hand so that its text can be checked: the message has to name the exact
  // stage and the missing field.
  try {
    data.LoadInto(scene);
    FAIL() << "a phoenix stage without a phoenix loaded";
  } catch (const eng::DataError& e) {
    EXPECT_THAT(e.what(), HasSubstr("stagesArcadeList[0].stageStructs[1].type: expected a "
                                    "phoenixPrefab on the GameManager for a PHOENIX stage"));
  }
}

TEST(BossStageData, WithItsTemplateTheBossStageLoads) {
  testkit::ShippedScene data;
  EndFirstLevelWithPhoenix(data, true);
  eng::Scene scene;
  EXPECT_NO_THROW(data.LoadInto(scene));
}

}  // namespace
}  // namespace Orvane
