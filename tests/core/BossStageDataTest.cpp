#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "engine/TempFolder.h"
#include "engine/FieldReader.h"
#include "engine/Scene.h"
#include "engine/SceneBuilder.h"
#include "testkit/EveryComponent.h"

namespace Orvane {
namespace {

using ::testing::HasSubstr;

// A run manager whose only data is one ARCADE level: pillars, then a phoenix.
std::string LevelWithPhoenix(const std::string& moreFields) {
  return R"({"templates": [{"name": "Phoenix", "tag": "Phoenix"}],
             "objects": [{"name": "GameManager", "tag": "GameManager", "components": [
               {"type": "GameManager", )" +
         moreFields + R"(
                "stagesArcadeList": [{"stageStructs": [
                  {"type": "PILLARS", "numObjectsToSpawn": 3},
                  {"type": "PHOENIX", "numObjectsToSpawn": 4}]}]}]}]})";
}

TEST(BossStageData, ABossStageNeedsItsBossTemplate) {
  testkit::RegisterEveryComponent();
  eng::testkit::TempFolder folder;
  eng::Scene scene;
  const auto file = folder.Write("scene.json", LevelWithPhoenix(""));
  try {
    eng::LoadSceneFile(scene, file);
    FAIL() << "a phoenix stage without a phoenix loaded";
  } catch (const eng::DataError& e) {
    EXPECT_THAT(e.what(), HasSubstr("stagesArcadeList[0].stageStructs[1].type: expected a "
                                    "phoenixPrefab on the GameManager for a PHOENIX stage"));
  }
}

TEST(BossStageData, WithItsTemplateTheBossStageLoads) {
  testkit::RegisterEveryComponent();
  eng::testkit::TempFolder folder;
  eng::Scene scene;
  const auto file = folder.Write("scene.json", LevelWithPhoenix(R"("phoenixPrefab": "Phoenix",)"));
  EXPECT_NO_THROW(eng::LoadSceneFile(scene, file));
}

}  // namespace
}  // namespace Orvane
