#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
  data.Edit("game.json", [withTemplate](json& doc) {
    json& run = testkit::ShippedScene::Component(testkit::ShippedScene::Object(doc, "GameManager"),
                                                 "GameManager");
    run["stagesArcadeList"][0]["stageStructs"] = {{{"type", "PILLARS"}, {"numObjectsToSpawn", 3}},
                                                  {{"type", "PHOENIX"}, {"numObjectsToSpawn", 4}}};
    run.erase("phoenixPrefab");
    if (!withTemplate) return;
    doc["templates"].push_back({{"name", "TestPhoenix"}, {"tag", "Phoenix"}});
    run["phoenixPrefab"] = "TestPhoenix";
  });
}

TEST(BossStageData, ABossStageNeedsItsBossTemplate) {
  testkit::ShippedScene data;
  EndFirstLevelWithPhoenix(data, false);
  eng::Scene scene;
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
