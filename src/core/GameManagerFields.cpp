#include "core/GameManager.h"
#include "enemies/GodsManager.h"
#include "hero/OrvanePet.h"
#include "hero/PlayerScript.h"
#include "engine/FieldReader.h"
#include "presentation/ImageArrayScript.h"
#include "screens/GameStartScreenManager.h"
#include "screens/PetUnlockScreen.h"

namespace Orvane {

void GameManagerTypes::StageStruct::Reflect(eng::FieldReader& f) {
  f.Field("name", name);
  f.Required("type", type);
  f.Field("godsAttackType", godsAttackType);
  f.Field("numObjectsToSpawn", numObjectsToSpawn);
  f.Field("stageStartCallback", stageStartCallback);
}

void GameManagerTypes::StageArrayClass::Reflect(eng::FieldReader& f) {
  f.Field("stageStructs", stageStructs);
}

// The companion shows two frames of its pet, so a pet with fewer is a fault
// of the scene data.
void GameManagerTypes::UnlockablePetsStruct::Reflect(eng::FieldReader& f) {
  f.Field("score", score);
  f.Required("frames", frames);
  if (frames.size() < 2) f.Fail(f.path() + ".frames", "at least two frames");
}

void GameManager::Reflect(eng::FieldReader& f) {
  f.Field("gameMode", gameMode);
  f.Field("gameStartScreenManager", gameStartScreenManager);
  f.Field("arcadeIntro", arcadeIntro);
  f.Field("arcadeStageCompleteScreen", arcadeStageCompleteScreen);
  f.Field("textArcadeStageUnlockedEndless", textArcadeStageUnlockedEndless);
  f.Field("arcadeGameCompleteScreen", arcadeGameCompleteScreen);
  f.Field("textArcadeGameCompleteParishedXTimes", textArcadeGameCompleteParishedXTimes);
  f.Field("godsManager", godsManager);
  f.Field("bossEnergyParent", bossEnergyParent);
  f.Field("imageBossEnergy", imageBossEnergy);
  f.Field("textDebug", textDebug);
  f.Field("petUnlockScreenScript", petUnlockScreenScript);
  f.Field("healthArea", healthArea);
  f.Field("imageHealth", imageHealth);
  f.Field("cameraTransform", cameraTransform);
  f.Field("lightningTargetPlayerPerc", lightningTargetPlayerPerc);
  f.Field("cameraShakeAmount", cameraShakeAmount);
  f.Field("cameraShakeDuration", cameraShakeDuration);
  f.Field("orvaneLeavesScreenArcadeSpeed", orvaneLeavesScreenArcadeSpeed);
  f.Field("stages", stages);
  f.Field("stagesArcadeList", stagesArcadeList);
  f.Field("pets", pets);
  f.Field("numObstaclesIncreasePerRound", numObstaclesIncreasePerRound);
  f.Field("gameNameObject", gameNameObject);
  f.Field("textTouchToStart", textTouchToStart);
  f.Field("textTapToFly", textTapToFly);
  f.Field("imageArrayScriptHandTouch", imageArrayScriptHandTouch);
  f.Field("textScore", textScore);
  f.Field("textStage", textStage);
  f.Field("textStageArcadeNumber", textStageArcadeNumber);
  f.Field("textStageArcadeStageComplete", textStageArcadeStageComplete);
  f.Field("textDaedalus", textDaedalus);
  f.Field("textMinos", textMinos);
  f.Field("orvane", orvane);
  f.Field("orvanePet", orvanePet);
  f.Field("tower", tower);
  f.Field("transformOrvaneTowerStart", transformOrvaneTowerStart);
  f.Field("transformOrvaneTowerEnd", transformOrvaneTowerEnd);
  f.Field("towerLeftmostPosition", towerLeftmostPosition);
  f.Field("orvaneRightmostTransformArcade", orvaneRightmostTransformArcade);
  f.Field("thoughtBubble", thoughtBubble);
  f.Field("sky1", sky1);
  f.Field("sky2", sky2);
  f.Field("skyTop", skyTop);
  f.Field("pillarPrefab", pillarPrefab);
  f.Field("harpyPrefab", harpyPrefab);
  f.Field("lightningPrefab", lightningPrefab);
  f.Field("phoenixPrefab", phoenixPrefab);
  f.Field("medusaPrefab", medusaPrefab);
  f.Field("dragonPrefab", dragonPrefab);
  f.Field("chimeraPrefab", chimeraPrefab);
  f.Field("argusPrefab", argusPrefab);
  f.Field("harpyTopTransform", harpyTopTransform);
  f.Field("harpyBottomTransform", harpyBottomTransform);
  f.Field("harpyFlyToTransform", harpyFlyToTransform);
  f.Field("lightningTopTransform", lightningTopTransform);
  f.Field("lightningBottomTransform", lightningBottomTransform);
  f.Field("leftmostSkyTransform", leftmostSkyTransform);
  f.Field("skySpeed", skySpeed);
  f.Field("pillarSpeed", pillarSpeed);
  f.Field("spawnTimeBetweenPillars", spawnTimeBetweenPillars);
  f.Field("spawnTimeBetweenHarpys", spawnTimeBetweenHarpys);
  f.Field("randomDeltaBetweenHarpys", randomDeltaBetweenHarpys);
  f.Field("flashScreenImage", flashScreenImage);
  CheckBossTemplates(f);
}

void GameManager::Methods(eng::MethodTable& t) {
  t.Add("FadeOrvaneIn", [this] { FadeOrvaneIn(); });
  t.Add("ShowArcadeStageNumber", [this] { ShowArcadeStageNumber(); });
  t.Add("ButtonPressed_HomeArcadeComplete", [this] { ButtonPressed_HomeArcadeComplete(); });
  t.Add("STAGEEVENT_StageStartCallbackBossMusic",
        [this] { STAGEEVENT_StageStartCallbackBossMusic(); });
  t.Add("STAGEEVENT_StageStartCallbackHarpys", [this] { STAGEEVENT_StageStartCallbackHarpys(); });
  t.Add("STAGEEVENT_StageStartCallbackGods", [this] { STAGEEVENT_StageStartCallbackGods(); });
  t.Add("STAGEEVENT_StageStartCallbackArgus", [this] { STAGEEVENT_StageStartCallbackArgus(); });
  t.Add("TWEEN_TextStageArcadeNumberComplete", [this] { TWEEN_TextStageArcadeNumberComplete(); });
  t.Add("TWEEN_OnPlayCutsceneBubbleThought", [this] { TWEEN_OnPlayCutsceneBubbleThought(); });
  t.Add("MYTWEEN_StageTextComplete", [this] { MYTWEEN_StageTextComplete(); });
}

}  // namespace Orvane
