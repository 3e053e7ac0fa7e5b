/*
 * Drives a run as a state machine: Update runs one step for the current gameState, then places the
 * camera, scrolls the sky and writes the score. A step hands over by assigning gameState, so the
 * next state's step runs a frame later at the earliest. The path leads from the tower screen
 * through the start press, the walk out and the tap prompt into play, where level ends and dying
 * branch off. OnCreate gathers defaults and rest positions; Start then loads the saved record and
 * prepares the tables and colours the steps rely on.
 */
#include "core/GameManager.h"

#include <array>
#include <string>

#include "audio/SoundManager.h"
#include "core/Tags.h"
#include "hero/OrvanePet.h"
#include "hero/PlayerScript.h"
#include "persistence/GameConfig.h"
#include "persistence/SaveGame.h"
#include "engine/Advertising.h"
#include "engine/Scene.h"
#include "presentation/ImageArrayScript.h"
#include "presentation/MyTween.h"
#include "presentation/SpriteArrayScript.h"
#include "screens/GameStartScreenManager.h"
#include "screens/InterfaceManager.h"

namespace Orvane {

namespace {

using Sound = SoundManager::SoundId;

void SetX(eng::Transform& t, float x) {
  eng::Vec3 p = t.position();
  p.x = x;
  t.SetPosition(p);
}

}  // namespace

void GameManager::OnCreate() {
  scene().SetTargetFrameRate(60);
  saveData.ResetToDefaults(TodayOf(scene()));
  gameConfigScript = gameObject().GetComponent<GameConfig>();
  // The rest position that PlaceCamera adds the shake offset to. Because it is taken once, a shake
  // cannot add up from frame to frame.
  cameraStartPosition = cameraTransform->position();
  // Without a tagged object the link stays null, so later uses test it first.
  if (eng::GameObject* o = scene().FindWithTag(tags::kInterfaceManager))
    interfaceManager = o->GetComponent<InterfaceManager>();
  eng::Advertising* ads = scene().FindAdvertising();
  if (ads) ads->SetDebugLogging(false);
  GameServices_Login();
  if (ads) ads->Initialize();
  petSpriteArray = orvanePet->gameObject().GetComponent<SpriteArrayScript>();
  towerStartPosition = tower->transform().position();
  // Both lists are read by the number of levels done: level 1 takes the first line, and level 7
  // repeats the fifth. They must not be empty, since the lookup subtracts one from their size.
  daedalusLines = {"Way to go, Orvane!", "You can do it, Orvane!", "Keep going, Orvane!",
                   "Looking good, Orvane!", "You're almost free, Orvane!"};
  minosLines = {"He'll never escape, Daedalus!", "Not if I can help it!",
                "Keep going... to his demise!", "HA HA!\nHow pathetic!",
                "Freedom is but a fairy tale!"};
  gameMode = GameMode::ENDLESS;
  textDebug->gameObject().SetActive(false);
  textDebug->text = "DEBUG: ";
}

void GameManager::Start() {
  SaveGame::Instance->Load();
  // Must follow the load and come before the saved level or pet is used, as SetOrvanePet does
  // further down.
  MendStoredProgress();
  orvane->transform().SetPosition(transformOrvaneTowerStart->position());
  thoughtBubble->SetActive(false);
  sky1Renderer = sky1->GetComponent<eng::SpriteRenderer>();
  sky2Renderer = sky2->GetComponent<eng::SpriteRenderer>();
  skyTopRenderer = skyTop->GetComponent<eng::SpriteRenderer>();
  // Has to be read before ResetRun, which paints all three sky pictures in this one colour.
  skyStartColor = skyTopRenderer->color;
  SoundManager::PlaySoundFX(Sound::MUSIC_GAME, true);
  textScore->gameObject().SetActive(false);
  AdjustStageTables();
  // GetNumPetsUnlocked compares the best score with these thresholds, so they are worked out
  // first.
  DerivePetThresholds();
  numPetsUnlocked = GetNumPetsUnlocked(saveData.bestScore);
  textStageTween = textStage->gameObject().GetComponent<MyTween>();
  flashScreenStartColor = flashScreenImage->color;
  ResetRun();
  GameSoundLogic();
  SetOrvanePet(saveData.selectedPet);
  orvane->healthCurrent = orvane->healthMax;
  healthArea->SetActive(false);
  UpdateHealthIcons();
  textTouchToStart->gameObject().SetActive(false);
  bossEnergyRect = imageBossEnergy->gameObject().GetComponent<eng::UiRect>();
  bossEnergyFullSize = bossEnergyRect->size;
  gameState = GameState::PRE_GAME_INIT;
}

// A record saved with more levels or pets than this scene has would send the
// run to a level or a pet that does not exist: such a value starts over from
// the first level, or from no pet, and the mended record is saved at once.
void GameManager::MendStoredProgress() {
  bool mended = false;
  // Levels count from 0: with 10 levels, 9 is the last valid value and 10 goes back to 0.
  if (saveData.arcadeStage < 0 ||
      saveData.arcadeStage >= static_cast<int32_t>(stagesArcadeList.size())) {
    saveData.arcadeStage = 0;
    mended = true;
  }
  // Pets count from 1 and 0 means none, so the list's size is itself valid: with 5 pets, 5 stays
  // and 6 becomes 0.
  if (saveData.selectedPet < 0 || saveData.selectedPet > static_cast<int32_t>(pets.size())) {
    saveData.selectedPet = 0;
    mended = true;
  }
  if (mended) SaveGame::Instance->Save();
}

void GameManager::Update() {
  RunStateStep();
  PlaceCamera();
  ScrollSky();
  // Written after the state step, so a score changed in that step shows in the same frame.
  textScore->text = std::to_string(score);
}

void GameManager::RunStateStep() {
  switch (gameState) {
    case GameState::PRE_GAME_INIT: StepPreGameInit(); break;
    case GameState::WAIT_FOR_FIRST_INPUT: StepWaitForFirstInput(); break;
    // No step of its own: the state holds until code outside this switch assigns the next one.
    case GameState::DOING_ARCADE_FIRST_CUT_SCENE: break;
    case GameState::DOING_ARCADE_FIRST_CUT_SCENE_CLEANUP: BeginLeavingTower(); break;
    case GameState::ORVANE_LEAVES_TOWER_INIT: StepOrvaneLeavesTowerInit(); break;
    case GameState::ORVANE_LEAVES_TOWER_RUN: StepOrvaneLeavesTowerRun(); break;
    case GameState::ORVANE_LEAVES_TOWER_CLEANUP: gameState = GameState::WAIT_FOR_FLAP_INIT; break;
    case GameState::WAIT_FOR_FLAP_INIT: StepWaitForFlapInit(); break;
    case GameState::WAIT_FOR_FLAP: StepWaitForFlap(); break;
    case GameState::PLAYING: StepPlaying(); break;
    case GameState::NEXT_ARCADE_STAGE_INIT: StepNextArcadeStageInit(); break;
    case GameState::NEXT_ARCADE_STAGE_RUN: StepNextArcadeStageRun(); break;
    case GameState::NEXT_ARCADE_STAGE_CLEANUP:
      // This state and the next only pass on. A summary shown in frame N therefore reads its first
      // tap in frame N+3, not in the frame it appears.
      gameState = GameState::NEXT_ARCADE_STAGE_SUMMARY_INIT;
      break;
    case GameState::NEXT_ARCADE_STAGE_SUMMARY_INIT:
      gameState = GameState::NEXT_ARCADE_STAGE_SUMMARY_RUN;
      break;
    case GameState::NEXT_ARCADE_STAGE_SUMMARY_RUN: StepNextArcadeStageSummaryRun(); break;
    case GameState::NEXT_ARCADE_STAGE_SUMMARY_CLEANUP: StepNextArcadeStageSummaryCleanup(); break;
    case GameState::ARCADE_MODE_COMPLETE_INIT: StepArcadeModeCompleteInit(); break;
    case GameState::ARCADE_MODE_COMPLETE_RUN: gameState = GameState::GAME_OVER; break;
    case GameState::ARCADE_MODE_COMPLETE_CLEANUP: break;
    case GameState::DYING_INIT: gameState = GameState::DYING_RUN; break;
    case GameState::DYING_RUN: break;
    case GameState::DYING_CLEANUP: StepDyingCleanup(); break;
    case GameState::PET_UNLOCKED: StepPetUnlocked(); break;
    case GameState::GAME_OVER: StepGameOver(); break;
  }
}

void GameManager::ResetRun() {
  score = 0;
  newHighScore = false;
  gameOver = false;
  obstaclesSpawned = 0;
  obstaclesPast = 0;
  currentStageIndex = 0;
  // A death in the pause after a level leaves these set; the next run must
  // not fly off as if its first stage had ended a level.
  levelCompleteWaiting = false;
  lastLevelDone_ = false;
  for (const auto& r : {sky1Renderer, sky2Renderer, skyTopRenderer}) r->color = skyStartColor;
  for (const StageTypeRules& rules : AllStageTypeRules()) {
    // A boss type removes the single object its tag finds; the other types can leave many behind,
    // so all of theirs are removed.
    if (rules.leftoverIsOneBoss)
      scene().Remove(scene().FindWithTag(rules.leftoverTag));
    else
      for (eng::GameObject* o : scene().FindAllWithTag(rules.leftoverTag)) scene().Remove(o);
  }
}

// Undoes the walk out of the tower, which moved the hero, slid the tower left and switched it off.
// It runs for one frame and then leaves the waiting to the next state.
void GameManager::StepPreGameInit() {
  gameStartScreenManager->gameObject().SetActive(true);
  SetBossEnergyVisible(false);
  tower->SetActive(true);
  gameNameObject->SetActive(true);
  textScore->gameObject().SetActive(false);
  orvane->spriteRenderer->SetEnabled(true);
  orvane->transform().SetPosition(transformOrvaneTowerStart->position());
  tower->transform().SetPosition(towerStartPosition);
  gameState = GameState::WAIT_FOR_FIRST_INPUT;
}

void GameManager::StepWaitForFirstInput() {
  if (!GameStartScreenManager::GameStartPressed) return;
  // The flag is static and outlives the run. Left set, it would start another run as soon as the
  // start screen came back.
  GameStartScreenManager::GameStartPressed = false;
  SoundManager::StopSoundFX(Sound::MUSIC_GAME);
  gameNameObject->SetActive(false);
  // An ENDLESS start leaves justInstalled set, so the cut-scene still plays at a later ARCADE
  // start.
  if (justInstalled && gameMode == GameMode::ARCADE) {
    justInstalled = false;
    arcadeIntro->SetActive(true);
    gameState = GameState::DOING_ARCADE_FIRST_CUT_SCENE;
    return;
  }
  BeginLeavingTower();
}

// Reached straight from the start press, or through the cut-scene's cleanup state when the intro
// was played.
void GameManager::BeginLeavingTower() {
  textScore->gameObject().SetActive(gameMode == GameMode::ENDLESS);
  textTouchToStart->gameObject().SetActive(false);
  healthArea->SetActive(true);
  orvane->allowAutoFlapSound = true;
  UpdateHealthIcons();
  thoughtBubble->SetActive(true);
  SoundManager::PlaySoundFX(Sound::SOUND_FX_THOUGHT_BUBBLE);
  // Set as if an ad had just been shown, so a wait measured from this time begins with the run.
  if (interfaceManager) interfaceManager->lastAdShowedTime = static_cast<float>(Now());
  gameState = GameState::ORVANE_LEAVES_TOWER_INIT;
}

void GameManager::StepOrvaneLeavesTowerInit() {
  // The hero starts as a black shape; FadeOrvaneIn begins after 1 second and brings him to full
  // colour 0.25 seconds later.
  orvane->spriteRenderer->color = eng::Color{0, 0, 0, 1};
  // Invoke finds the method by its name, so a rename has to be carried into the string.
  Invoke("FadeOrvaneIn", 1.0);
  if (gameMode == GameMode::ARCADE) Invoke("ShowArcadeStageNumber", 1.75);
  gameState = GameState::ORVANE_LEAVES_TOWER_RUN;
}

// The hero walks right to the tower's end point; then the tower slides left
// out of view while he waits there.
void GameManager::StepOrvaneLeavesTowerRun() {
  eng::Vec3 hero = orvane->transform().position();
  hero.x += pillarSpeed * DeltaTime();
  const float endX = transformOrvaneTowerEnd->position().x;
  if (hero.x >= endX) {
    // Held at the end point, he passes the test again in the next frame, so this branch keeps
    // running until the tower is out of view.
    hero.x = endX;
    float towerX = tower->transform().position().x - pillarSpeed * DeltaTime();
    if (towerX <= towerLeftmostPosition->position().x) {
      towerX = towerLeftmostPosition->position().x;
      // Stored after the clamp, so the start position is exactly the end point and not a frame's
      // overshoot.
      orvane->startPos = hero;
      tower->SetActive(false);
      thoughtBubble->SetActive(false);
      gameState = GameState::ORVANE_LEAVES_TOWER_CLEANUP;
    }
    SetX(tower->transform(), towerX);
  }
  orvane->transform().SetPosition(hero);
}

void GameManager::FadeOrvaneIn() {
  StartRoutine(SpriteRendererColorTransition(orvane->spriteRenderer, eng::Color{1, 1, 1, 1},
                                             0.25f, {}));
}

void GameManager::ShowArcadeStageNumber() {
  // arcadeStage counts from 0, so the first level reads "stage 1".
  textStageArcadeNumber->text = "stage " + std::to_string(saveData.arcadeStage + 1);
  textStageArcadeNumber->gameObject().SetActive(true);
}

// Runs once before each tap prompt, both after the tower and after an ARCADE level's summary.
void GameManager::StepWaitForFlapInit() {
  stageStartPending = true;
  SetBossEnergyVisible(false);
  SetOrvanePet(saveData.selectedPet);
  orvane->spriteRenderer->SetEnabled(true);
  UpdateHealthIcons();
  textScore->gameObject().SetActive(gameMode == GameMode::ENDLESS);
  textTapToFly->gameObject().SetActive(true);
  imageArrayScriptHandTouch->gameObject().SetActive(true);
  handTouchRoutine = StartRoutine(HandTouchAnimation(imageArrayScriptHandTouch));
  // Made anew at each prompt, so play works on the run's own copy of the stage table.
  MakeRunCopy();
  gameState = GameState::WAIT_FOR_FLAP;
}

void GameManager::StepWaitForFlap() {
  if (!scene().TapThisFrame()) return;
  orvane->allowAutoFlapSound = false;
  orvane->StopAutoFlap();
  // The tap that ends the prompt is also the first flap; StepPlaying first looks for taps in the
  // next frame.
  orvane->Flap();
  textTapToFly->gameObject().SetActive(false);
  imageArrayScriptHandTouch->gameObject().SetActive(false);
  StopRoutine(handTouchRoutine);
  BeginStage();
  gameState = GameState::PLAYING;
}

void GameManager::StepPlaying() {
  // Tested before the tap, so once the run is over a tap no longer lifts the hero and the stage
  // stands still.
  if (gameOver) {
    StartDying();
    return;
  }
  if (scene().TapThisFrame()) orvane->Flap();
  StepStage();
}

void GameManager::PlaceCamera() {
  cameraTransform->SetPosition(cameraStartPosition + cameraShakeOffset);
}

// The two backgrounds sit side by side and leapfrog each other.
void GameManager::ScrollSky() {
  const float leftX = leftmostSkyTransform->position().x;
  for (const auto& [sky, renderer] :
       {std::pair{sky1, sky1Renderer}, std::pair{sky2, sky2Renderer}}) {
    float x = sky->transform().position().x - skySpeed * DeltaTime();
    // With pictures 10 wide and the limit at -10, an x of -10.02 becomes 9.97. Adding to x keeps
    // the overshoot, and the missing 0.01 makes the pictures overlap slightly instead of showing a
    // seam.
    if (x < leftX) x += 2 * renderer->bounds().size.x - 0.01f;
    SetX(sky->transform(), x);
  }
}

void GameManager::GameSoundLogic() {
  // Only the value 1 means on; any other saved value mutes.
  if (saveData.soundFXOn == 1)
    SoundManager::UnMuteAllSoundFX();
  else
    SoundManager::MuteAllSoundFX();
  if (saveData.musicOn == 1)
    SoundManager::UnMuteAllMusic();
  else
    SoundManager::MuteAllMusic();
}

// Switches off the tween along with the text, so both must be switched on again for the next stage
// text.
void GameManager::MYTWEEN_StageTextComplete() {
  textStage->gameObject().SetActive(false);
  textStageTween->SetEnabled(false);
}

// ShowArcadeStageNumber sets no time limit on its label; this call is what hides it.
void GameManager::TWEEN_TextStageArcadeNumberComplete() {
  textStageArcadeNumber->gameObject().SetActive(false);
}

void GameManager::TWEEN_OnPlayCutsceneBubbleThought() {
  SoundManager::PlaySoundFX(Sound::SOUND_FX_THOUGHT_BUBBLE);
}

}  // namespace Orvane
