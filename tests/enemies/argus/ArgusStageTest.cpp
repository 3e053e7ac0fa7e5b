// An ARGUS stage in the run manager, with Argus's real template.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "audio/SoundManager.h"
#include "enemies/argus/ArgusManagerScript.h"
#include "engine/SpriteRenderer.h"
#include "testkit/GameScene.h"
#include "testkit/ReportJson.h"

namespace Orvane {
namespace {

using testkit::GameMode;
using testkit::GameScene;
using testkit::GameState;
using testkit::Level;
using testkit::RunManager;
using testkit::Stage;
using testkit::StageStruct;
using testkit::StageType;

using Sound = SoundManager::SoundId;

class ArgusStage {
 public:
  explicit ArgusStage(int32_t lasers) {
    // His template takes his spot from the scene, so it is there before it loads.
    s.TaggedMarker("PhoenixEnter", {4.6f, 0.4f, 0});
    s.LoadGameFile("game_argus.json");
    s.gm->argusPrefab = s.scene.FindTemplate("Argus");
    StageStruct argus = Stage(StageType::ARGUS, lasers);
    argus.stageStartCallback.Add(s.gm, "STAGEEVENT_StageStartCallbackArgus");
    s.gm->stagesArcadeList = {Level({Stage(StageType::PILLARS, 1), argus}),
                              Level({Stage(StageType::PILLARS, 1)})};
    s.BeginPlaying(GameMode::ARCADE);
    s.Step();
    // The beams cross the field and the hero here does not dodge.
    s.hero->healthCurrent = 1000;
    s.PassStage();
  }

  bool ArgusHere() const { return s.scene.FindWithTag("Argus") != nullptr; }
  nlohmann::json Boss() const {
    return eng::testkit::ReportJson([this](eng::ReportObject line) { s.gm->WriteReport(line); })["boss"];
  }

  GameScene s{{.runManager = RunManager::Running, .sounds = true, .clips = {.samples = 1000}}};
};

TEST(ArgusStageRun, HisStageTurnsTheSkyDarkRedAndEndsWhenEveryLaserIsOutlived) {
  ArgusStage a(3);
  ASSERT_EQ(a.s.gm->CurrentStage().type, StageType::ARGUS);
  ASSERT_TRUE(a.ArgusHere());
  EXPECT_EQ(a.s.gm->argusLasersToSpawn, 3);
  EXPECT_EQ(a.Boss(), (nlohmann::json{{"type", "ARGUS"}, {"state", "PUSH_OUT_INIT"}, {"attacks", 0}}));
  a.s.Step(61);
  EXPECT_EQ(a.s.sky1->GetComponent<eng::SpriteRenderer>()->color, (eng::Color{0.5f, 0, 0, 1}));

  bool sawAttack = false;
  int frames = 0;
  for (; frames < 60 * 60 && a.s.gm->obstaclesPast < 3; ++frames) {
    a.s.Step();
    const nlohmann::json boss = a.Boss();
    sawAttack = sawAttack || (boss["state"] == "MAIN_ATTACK_STATE_RUN" && boss["attacks"] == 1);
  }
  EXPECT_TRUE(sawAttack);
  a.s.Step();
  EXPECT_TRUE(a.Boss().is_null()) << "the level's last stage is over";
  EXPECT_EQ(a.s.gm->saveData.arcadeStage, 1);
  // He fades out and goes; his hum goes with him.
  a.s.Step(40);
  EXPECT_FALSE(a.ArgusHere());
  EXPECT_FALSE(SoundManager::IsSoundPlaying(Sound::SOUND_FX_ARGUS_LASER_LOOP));
  EXPECT_TRUE(a.s.StepUntil(GameState::NEXT_ARCADE_STAGE_SUMMARY_RUN));
}

// A stage of no lasers ends the frame after it begins: Argus is told to go
// before his show, fades out, and not one beam comes on.
TEST(ArgusStageRun, AStageOfNoLasersEndsAtOnceAndArgusLeavesWithoutFiring) {
  ArgusStage a(0);
  ASSERT_TRUE(a.ArgusHere());
  for (int frame = 0; frame < 120; ++frame) {
    a.s.Step();
    for (eng::GameObject* beam : a.s.scene.FindAllWithTag("Lightning"))
      ADD_FAILURE() << beam->name() << " came on";
  }
  EXPECT_FALSE(a.ArgusHere());
  EXPECT_EQ(a.s.gm->saveData.arcadeStage, 1);
  EXPECT_TRUE(a.s.StepUntil(GameState::NEXT_ARCADE_STAGE_SUMMARY_RUN));
}

// The sky follows the newest fade: a stage too short for the dark-red fade
// to finish does not leave the stage after it under a dark-red sky.
TEST(ArgusStageRun, TheSkyIsRestoredAfterAnArgusStageShorterThanItsFade) {
  GameScene s({.runManager = RunManager::Running});
  StageStruct argus = Stage(StageType::ARGUS, 0);
  argus.stageStartCallback.Add(s.gm, "STAGEEVENT_StageStartCallbackArgus");
  s.gm->stages = {Stage(StageType::PILLARS, 1), argus, Stage(StageType::PILLARS, 5)};
  s.BeginPlaying(GameMode::ENDLESS);
  s.Step();
  const eng::Color day = s.sky1->GetComponent<eng::SpriteRenderer>()->color;
  s.PassStage();
  s.Step();
  ASSERT_EQ(s.gm->CurrentStageIndex(), 2);
  s.Step(70);
  EXPECT_EQ(s.sky1->GetComponent<eng::SpriteRenderer>()->color, day);
}

}  // namespace
}  // namespace Orvane
