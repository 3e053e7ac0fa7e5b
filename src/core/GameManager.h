#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>


#include "core/GameTypes.h"
#include "core/StageTypeRules.h"
#include "core/TimedEffects.h"
#include "persistence/SaveData.h"
#include "engine/GameServices.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ReportLine.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/Ui.h"

namespace eng {
struct Template;
}

namespace Orvane {

class GameConfig;
class GameStartScreenManager;
class GodsManager;
class ImageArrayScript;
class InterfaceManager;
class MyTween;
class OrvanePet;
class PetUnlockScreen;
class PlayerScript;
class SpriteArrayScript;

// The run manager, on the object tagged "GameManager": the game mode, the
// state of the run, the stage tables and the counters that end a stage, the
// progress record, and the links to every other part. Others find it once by
// its tag and then read and write the public fields below directly.
class GameManager : public eng::Component, public GameManagerTypes, public CameraShakeState {
 public:
  static constexpr const char* kTypeName = "GameManager";
  // First part of the version label the interface shows.
  static constexpr const char* buildType = "P";

  // Set in the scene -------------------------------------------------------
  GameMode gameMode = GameMode::ENDLESS;
  eng::Ref<GameStartScreenManager> gameStartScreenManager;
  eng::Ref<eng::GameObject> arcadeIntro;
  eng::Ref<eng::GameObject> arcadeStageCompleteScreen;
  eng::Ref<eng::UiText> textArcadeStageUnlockedEndless;
  eng::Ref<eng::GameObject> arcadeGameCompleteScreen;
  eng::Ref<eng::UiText> textArcadeGameCompleteParishedXTimes;
  eng::Ref<GodsManager> godsManager;
  eng::Ref<eng::GameObject> bossEnergyParent;
  eng::Ref<eng::UiImage> imageBossEnergy;
  eng::Ref<eng::UiText> textDebug;
  eng::Ref<PetUnlockScreen> petUnlockScreenScript;
  eng::Ref<eng::GameObject> healthArea;
  std::vector<eng::Ref<eng::UiImage>> imageHealth;
  eng::Ref<eng::Transform> cameraTransform;
  // Percent of mixed bolts that aim at the hero; clamped to 0..100 when used.
  int32_t lightningTargetPlayerPerc = 30;
  // cameraShakeAmount, cameraShakeDuration: from CameraShakeState.
  float orvaneLeavesScreenArcadeSpeed = 1.0f;
  std::vector<StageStruct> stages;
  std::vector<StageArrayClass> stagesArcadeList;
  std::vector<UnlockablePetsStruct> pets;
  int32_t numObstaclesIncreasePerRound = 1;
  eng::Ref<eng::GameObject> gameNameObject;
  eng::Ref<eng::UiText> textTouchToStart;
  eng::Ref<eng::UiText> textTapToFly;
  eng::Ref<ImageArrayScript> imageArrayScriptHandTouch;
  eng::Ref<eng::UiText> textScore;
  eng::Ref<eng::UiText> textStage;
  eng::Ref<eng::UiText> textStageArcadeNumber;
  eng::Ref<eng::UiText> textStageArcadeStageComplete;
  eng::Ref<eng::UiText> textDaedalus;
  eng::Ref<eng::UiText> textMinos;
  eng::Ref<PlayerScript> orvane;
  eng::Ref<OrvanePet> orvanePet;
  eng::Ref<eng::GameObject> tower;
  eng::Ref<eng::Transform> transformOrvaneTowerStart;
  eng::Ref<eng::Transform> transformOrvaneTowerEnd;
  eng::Ref<eng::Transform> towerLeftmostPosition;
  eng::Ref<eng::Transform> orvaneRightmostTransformArcade;
  eng::Ref<eng::GameObject> thoughtBubble;
  eng::Ref<eng::GameObject> sky1;
  eng::Ref<eng::GameObject> sky2;
  eng::Ref<eng::GameObject> skyTop;
  const eng::Template* pillarPrefab = nullptr;
  const eng::Template* harpyPrefab = nullptr;
  const eng::Template* lightningPrefab = nullptr;
  const eng::Template* phoenixPrefab = nullptr;
  const eng::Template* medusaPrefab = nullptr;
  const eng::Template* dragonPrefab = nullptr;
  const eng::Template* chimeraPrefab = nullptr;
  const eng::Template* argusPrefab = nullptr;
  // Height range of new harpies, and the spot they swoop to.
  eng::Ref<eng::Transform> harpyTopTransform;
  eng::Ref<eng::Transform> harpyBottomTransform;
  eng::Ref<eng::Transform> harpyFlyToTransform;
  // Height range of bolts placed at random.
  eng::Ref<eng::Transform> lightningTopTransform;
  eng::Ref<eng::Transform> lightningBottomTransform;
  eng::Ref<eng::Transform> leftmostSkyTransform;
  float skySpeed = 0.5f;
  float pillarSpeed = 2.0f;
  float spawnTimeBetweenPillars = 2.0f;
  float spawnTimeBetweenHarpys = 0.4f;
  float randomDeltaBetweenHarpys = 0.8f;
  eng::Ref<eng::UiImage> flashScreenImage;
  // With the saved "reduce flashing" switch on, a death dims the screen with
  // this colour instead of the white flash, fading it out over
  // gentleFlashSeconds, and shakes the camera at gentleShakeStrength of the
  // usual swing.
  eng::Color gentleFlashColor{0.02f, 0.05f, 0.12f, 0.35f};
  float gentleFlashSeconds = 0.8f;
  float gentleShakeStrength = 0.3f;

  // Run fields, read and written by others ---------------------------------
  GameState gameState = GameState::PRE_GAME_INIT;
  int32_t score = 0;
  bool newHighScore = false;
  int32_t obstaclesSpawned = 0;
  int32_t obstaclesPast = 0;
  bool gameOver = false;
  // A boss stage's length, handed to the boss it creates; the boss reads it
  // when it starts.
  int32_t phoenixFireballsToSpawn = 0;
  int32_t medusaFireballsToSpawn = 0;
  int32_t dragonFireballsToSpawn = 0;
  int32_t chimeraNumAttacks = 0;
  int32_t argusLasersToSpawn = 0;
  // 1 play again, 2 back to the start screen.
  int32_t playAgainButtonPressed = 0;
  SaveData saveData;
  // The remote ad-pacing values, on this object; found at creation.
  eng::Ref<GameConfig> gameConfigScript;
  int32_t numPetsUnlocked = 0;
  bool justInstalled = false;

  // Operations others call --------------------------------------------------
  // Redraws the three health icons from the hero's health.
  void UpdateHealthIcons();
  void ButtonPressed_HomeArcadeComplete();
  // The player leaves a paused run for the start screen: the run ends where
  // it stands, without a death, a score or a save.
  void LeaveRunForHome();
  // The highest pet number whose threshold `score` reaches; 0 for none.
  int32_t GetNumPetsUnlocked(int32_t score) const;
  // Shows pet number `pet` beside the hero; 0, or a number with no pet, hides it.
  void SetOrvanePet(int32_t pet);
  // Applies the saved sound and music switches.
  void GameSoundLogic();
  // One bolt of the gods each, counted as a spawned obstacle.
  void SpawnLightningFromPos(eng::Vec3 position, float speed);
  void SpawnLightningAtPlayer(float speed);
  void SpawnLightningRandom(float speed);
  void SpawnLightningRandomAndAtPlayer(float speed);
  void STAGEEVENT_StageStartCallbackHarpys();
  void STAGEEVENT_StageStartCallbackBossMusic();
  void STAGEEVENT_StageStartCallbackGods();
  void STAGEEVENT_StageStartCallbackArgus();
  void TWEEN_TextStageArcadeNumberComplete();
  void TWEEN_OnPlayCutsceneBubbleThought();
  void MYTWEEN_StageTextComplete();
  // Diagnostics go nowhere in a release of the game.
  void DebugLog(std::string_view /*message*/) const {}
  // Developer builds show the interface's save reset button.
  bool IsProductionBuild() const {
#ifdef ORVANE_DEBUG_TOOLS
    return false;
#else
    return true;
#endif
  }

  // Sign-in and the two leaderboards (GameManagerServices.cpp). Without a
  // signed-in player the posts and the view do nothing.
  void GameServices_Login();
  void GameServices_LoginComplete(bool success);
  bool GameServices_IsLoggedIn() const;
  void GameServices_ShowLeaderboard();
  void GameServices_SubmitScore(int32_t score);
  void GameServices_SubmitArcadeStage(int32_t stage);
  void GameServices_SubmitComplete(bool success, eng::SubmitResult result);
  // Better results stored online come back into the saved progress.
  void GameServices_HighScoreRetrieved(int64_t score);
  void GameServices_HighStageArcadeRetrieved(int64_t stage);
  // GameServices_HighScoreRetrieved as an answer handler, for the screens'
  // own requests; it does nothing once the run manager is gone.
  eng::GameServices::ScoreDone HighScoreRetrievedHandler();

  // The run as the automation report shows it, added to `line`.
  void WriteReport(eng::ReportObject line) const;
  void WriteBossReport(eng::ReportObject line) const;

  // The run's own copy of the table being played, and where it is.
  const std::vector<StageStruct>& CurrentStages() const { return currentStages; }
  int32_t CurrentStageIndex() const { return currentStageIndex; }
  const StageStruct& CurrentStage() const;
  // In the pause after a level's last stage, before the hero flies off.
  bool LevelCompleteWaiting() const { return levelCompleteWaiting; }

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void Reflect(eng::FieldReader& f) override;
  void Methods(eng::MethodTable& t) override;

 private:
  // The stage-type table names the stage steps below.
  friend std::span<const StageTypeRules> AllStageTypeRules();

  // Creation, start and the frame loop (GameManager.cpp).
  void ResetRun();
  void BeginLeavingTower();
  void FadeOrvaneIn();
  void ShowArcadeStageNumber();
  void RunStateStep();
  void StepPreGameInit();
  void StepWaitForFirstInput();
  void StepOrvaneLeavesTowerInit();
  void StepOrvaneLeavesTowerRun();
  void StepWaitForFlapInit();
  void StepWaitForFlap();
  void StepPlaying();
  void PlaceCamera();
  void ScrollSky();
  void MendStoredProgress();

  // The end of an ARCADE level and of the last one (GameManagerArcade.cpp).
  void StepNextArcadeStageInit();
  void StepNextArcadeStageRun();
  void StepNextArcadeStageSummaryRun();
  void StepNextArcadeStageSummaryCleanup();
  void StepArcadeModeCompleteInit();
  void ShowLevelComplete(int32_t levelsDone);

  // Stages and spawning (GameManagerStages.cpp).
  void AdjustStageTables();
  void MakeRunCopy();
  void StepStage();
  void BeginStage();
  bool CheckStageComplete();
  void AdvanceStage();
  void EndArcadeLevel();
  void GrowEndlessTable();
  void RestoreSkyColor();
  // The three sky pictures, from their colour now to `to`.
  void FadeSky(eng::Color to, float seconds);
  void SetBossEnergyVisible(bool shown);
  void UpdateBossEnergyBar();
  void SpawnPillar();
  void StepPillarSpawns();
  // Checks, once the scene is linked, that every boss stage of the tables
  // has its boss's template.
  void CheckBossTemplates(eng::FieldReader& f);
  void CheckBossTemplatesOf(eng::FieldReader& f, const std::vector<StageStruct>& table,
                            const std::string& where);

  // Harpies, the gods and the bosses (GameManagerEnemies.cpp).
  void SpawnHarpy();
  void StepHarpySpawns();
  void SetUpGods();
  void OpenGodsStageAfterAnother();
  void SpawnPhoenix();
  void SpawnMedusa();
  void SpawnDragon();
  void SpawnChimera();
  void SpawnArgus();
  // A copy of the type's boss template, with the current stage's length in
  // the boss's count field.
  void SpawnBoss(StageType type);
  // The current stage's boss, if it is still in the scene.
  eng::GameObject* CurrentBoss() const;

  // Health, dying and game over (GameManagerDeath.cpp).
  void StartDying();
  void StepDyingCleanup();
  void StepPetUnlocked();
  void StepGameOver();
  void HideFlashScreen();

  // Pets (GameManagerPets.cpp).
  void DerivePetThresholds();

  eng::Ref<InterfaceManager> interfaceManager;
  std::vector<StageStruct> currentStages;
  int32_t currentStageIndex = 0;
  eng::Vec3 cameraStartPosition;
  eng::Vec3 towerStartPosition;
  eng::Ref<eng::SpriteRenderer> sky1Renderer;
  eng::Ref<eng::SpriteRenderer> sky2Renderer;
  eng::Ref<eng::SpriteRenderer> skyTopRenderer;
  eng::Color skyStartColor;
  std::array<eng::RoutineHandle, 3> skyFades_;
  double nextPillarTime = 0;
  double nextHarpyTime = 0;
  bool stageStartPending = true;
  eng::Ref<MyTween> textStageTween;
  eng::Color flashScreenStartColor;
  eng::RoutineHandle handTouchRoutine;
  eng::Ref<SpriteArrayScript> petSpriteArray;
  std::vector<std::string> daedalusLines;
  std::vector<std::string> minosLines;
  bool levelCompleteWaiting = false;
  double levelCompleteDelay = 1.0;
  double levelCompleteTime = 0;
  // The level that just ended was the last: the fly-off leads to the
  // completion screen rather than a level summary.
  bool lastLevelDone_ = false;
  eng::Ref<eng::UiRect> bossEnergyRect;
  eng::Vec2 bossEnergyFullSize;
};

}  // namespace Orvane
