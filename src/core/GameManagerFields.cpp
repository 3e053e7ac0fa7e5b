/*
 * Reads the scene's data into the stage tables, the pets and the game manager, and registers
 * manager methods under text names. Required entries and minimum list lengths are settled here
 * because the running game indexes and dereferences these fields without testing them again. Boss
 * templates are the exception: they may be left out, and are checked against the stages that use
 * them once the tables have been read.
 */
#include "core/GameManager.h"
#include "enemies/GodsManager.h"
#include "enemies/LightningScript.h"
#include "hero/OrvanePet.h"
#include "hero/PlayerScript.h"
#include "engine/FieldReader.h"
#include "engine/SpriteRenderer.h"
#include "persistence/SaveGame.h"
#include "presentation/MyTween.h"
#include "presentation/SpriteArrayScript.h"
#include "presentation/ImageArrayScript.h"
#include "screens/GameStartScreenManager.h"
#include "screens/PetUnlockScreen.h"

namespace Orvane {

// The type is the one required entry, since the rules that drive a stage are looked up by it. In
// ARCADE, godsAttackType decides the length of a gods stage and SetUpGods overwrites its
// numObjectsToSpawn. For other stages the number is scaled by AdjustStageTables: with a factor of
// 3 and an extra of 1, a 4 would become 13.
void GameManagerTypes::StageStruct::Reflect(eng::FieldReader& f) {
  f.Field("name", name);
  f.Required("type", type);
  f.Field("godsAttackType", godsAttackType);
  f.Field("numObjectsToSpawn", numObjectsToSpawn);
  f.Field("stageStartCallback", stageStartCallback);
}

void GameManagerTypes::StageArrayClass::Reflect(eng::FieldReader& f) {
  // CurrentStage takes the stage index modulo the table size, so an empty level would divide by
  // zero.
  f.RequiredList("stageStructs", stageStructs, 1, "a level of one stage or more");
  f.Field("name", name);
  f.Field("tip", tip);
}

// The companion shows two frames of its pet, so a pet with fewer is a fault
// of the scene data.
void GameManagerTypes::UnlockablePetsStruct::Reflect(eng::FieldReader& f) {
  // DerivePetThresholds replaces this score for a pet whose stage type occurs in the ENDLESS
  // table; the value read here stands for the others.
  f.Field("score", score);
  f.Required("frames", frames);
  // SetOrvanePet copies frames 0 and 1 without looking at the size.
  if (frames.size() < 2) f.Fail(f.path() + ".frames", "at least two frames");
}

void GameManager::Reflect(eng::FieldReader& f) {
  f.Field("gameMode", gameMode);
  f.Required("gameStartScreenManager", gameStartScreenManager);
  f.Required("arcadeIntro", arcadeIntro);
  f.Required("arcadeStageCompleteScreen", arcadeStageCompleteScreen);
  f.Required("textArcadeStageUnlockedEndless", textArcadeStageUnlockedEndless);
  f.Required("arcadeGameCompleteScreen", arcadeGameCompleteScreen);
  f.Required("textArcadeGameCompleteParishedXTimes", textArcadeGameCompleteParishedXTimes);
  f.Required("godsManager", godsManager);
  f.Required("bossEnergyParent", bossEnergyParent);
  f.RequiredWith<eng::UiRect>("imageBossEnergy", imageBossEnergy);
  f.Required("textDebug", textDebug);
  f.Required("petUnlockScreenScript", petUnlockScreenScript);
  f.Required("healthArea", healthArea);
  // UpdateHealthIcons indexes icons 0 to 2 directly. With 2 health left, icons 0 and 1 are drawn
  // full and icon 2 faint.
  f.RequiredList("imageHealth", imageHealth, 3, "three health icons or more");
  f.Required("cameraTransform", cameraTransform);
  // Values outside 0 to 100 are accepted here and clamped when SpawnLightningRandomAndAtPlayer
  // uses them.
  f.Field("lightningTargetPlayerPerc", lightningTargetPlayerPerc);
  f.Field("cameraShakeAmount", cameraShakeAmount);
  f.Duration("cameraShakeDuration", cameraShakeDuration);
  f.Field("orvaneLeavesScreenArcadeSpeed", orvaneLeavesScreenArcadeSpeed);
  // These two lists must be read before CheckBossTemplates runs below, because it walks both of
  // them.
  f.RequiredList("stages", stages, 1, "an ENDLESS table of one stage or more");
  f.RequiredList("stagesArcadeList", stagesArcadeList, 1, "one ARCADE level or more");
  // Order matters: the pet at index t belongs to stage type t and is known elsewhere as pet t + 1,
  // with 0 meaning no pet. An empty list is allowed and simply unlocks nothing.
  f.Field("pets", pets);
  // GrowEndlessTable multiplies this by the growth factor of each stage's type: 5 with a factor of
  // 2 adds 10 obstacles per pass.
  f.Field("numObstaclesIncreasePerRound", numObstaclesIncreasePerRound);
  f.Required("gameNameObject", gameNameObject);
  f.Required("textTouchToStart", textTouchToStart);
  f.Required("textTapToFly", textTapToFly);
  f.Required("imageArrayScriptHandTouch", imageArrayScriptHandTouch);
  f.Required("textScore", textScore);
  // BeginStage switches on the tween beside this text each time a stage starts, so the component
  // has to be there.
  f.RequiredWith<MyTween>("textStage", textStage);
  f.Required("textStageArcadeNumber", textStageArcadeNumber);
  f.Required("textStageArcadeStageComplete", textStageArcadeStageComplete);
  f.Required("textDaedalus", textDaedalus);
  f.Required("textMinos", textMinos);
  f.Required("orvane", orvane);
  // SetOrvanePet writes the chosen pet's two frames into this component.
  f.RequiredWith<SpriteArrayScript>("orvanePet", orvanePet);
  f.Required("tower", tower);
  f.Required("transformOrvaneTowerStart", transformOrvaneTowerStart);
  f.Required("transformOrvaneTowerEnd", transformOrvaneTowerEnd);
  f.Required("towerLeftmostPosition", towerLeftmostPosition);
  f.Required("orvaneRightmostTransformArcade", orvaneRightmostTransformArcade);
  f.Required("thoughtBubble", thoughtBubble);
  f.RequiredWith<eng::SpriteRenderer>("sky1", sky1);
  f.RequiredWith<eng::SpriteRenderer>("sky2", sky2);
  f.RequiredWith<eng::SpriteRenderer>("skyTop", skyTop);
  f.Required("pillarPrefab", pillarPrefab);
  f.Required("harpyPrefab", harpyPrefab);
  f.RequiredTemplateWith<LightningScript>("lightningPrefab", lightningPrefab);
  // The five boss templates are optional, so a scene without a certain boss in its tables need not
  // supply one.
  f.Field("phoenixPrefab", phoenixPrefab);
  f.Field("medusaPrefab", medusaPrefab);
  f.Field("dragonPrefab", dragonPrefab);
  f.Field("chimeraPrefab", chimeraPrefab);
  f.Field("argusPrefab", argusPrefab);
  f.Required("harpyTopTransform", harpyTopTransform);
  f.Required("harpyBottomTransform", harpyBottomTransform);
  f.Required("harpyFlyToTransform", harpyFlyToTransform);
  f.Required("lightningTopTransform", lightningTopTransform);
  f.Required("lightningBottomTransform", lightningBottomTransform);
  f.Required("leftmostSkyTransform", leftmostSkyTransform);
  f.Field("skySpeed", skySpeed);
  f.Field("pillarSpeed", pillarSpeed);
  f.Duration("spawnTimeBetweenPillars", spawnTimeBetweenPillars);
  f.Duration("spawnTimeBetweenHarpys", spawnTimeBetweenHarpys);
  f.Duration("randomDeltaBetweenHarpys", randomDeltaBetweenHarpys);
  f.Required("flashScreenImage", flashScreenImage);
  // The gentle values take the place of the usual flash and shake in StartDying when
  // reduceFlashing is 1.
  f.Field("gentleFlashColor", gentleFlashColor);
  f.Duration("gentleFlashSeconds", gentleFlashSeconds);
  f.Field("gentleShakeStrength", gentleShakeStrength);
  CheckBossTemplates(f);
  // Every part of the game reaches the saved progress through it.
  f.NeedsBeside<SaveGame>(*this);
}

// The names are plain text, so renaming a method leaves its entry under the old name until the
// string is changed too. The entries capture this and must not be called once the manager is gone.
void GameManager::Methods(eng::MethodTable& t) {
  t.Add("FadeOrvaneIn", [this] { FadeOrvaneIn(); });
  t.Add("ShowArcadeStageNumber", [this] { ShowArcadeStageNumber(); });
  // This sets playAgainButtonPressed to 2, which StepGameOver takes as the way home.
  t.Add("ButtonPressed_HomeArcadeComplete", [this] { ButtonPressed_HomeArcadeComplete(); });
  t.Add("STAGEEVENT_StageStartCallbackBossMusic",
        [this] { STAGEEVENT_StageStartCallbackBossMusic(); });
  // The harpy callback starts the boss music itself, so a stage that uses it has no need of the
  // entry above.
  t.Add("STAGEEVENT_StageStartCallbackHarpys", [this] { STAGEEVENT_StageStartCallbackHarpys(); });
  t.Add("STAGEEVENT_StageStartCallbackGods", [this] { STAGEEVENT_StageStartCallbackGods(); });
  t.Add("STAGEEVENT_StageStartCallbackArgus", [this] { STAGEEVENT_StageStartCallbackArgus(); });
  t.Add("TWEEN_TextStageArcadeNumberComplete", [this] { TWEEN_TextStageArcadeNumberComplete(); });
  t.Add("TWEEN_OnPlayCutsceneBubbleThought", [this] { TWEEN_OnPlayCutsceneBubbleThought(); });
  t.Add("MYTWEEN_StageTextComplete", [this] { MYTWEEN_StageTextComplete(); });
}

}  // namespace Orvane
