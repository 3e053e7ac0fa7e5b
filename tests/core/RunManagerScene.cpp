/*
 * Builds a small scene in code for tests of the run manager and drives it frame by frame. The
 * constructor creates the objects, wires them into the GameManager's fields and fills in short
 * tables; nothing runs until Start, so a test can still change them. After that the helpers lead
 * from the start screen to the flap prompt, into play and on to the end of the run, partly through
 * input and partly by writing the run manager's fields directly.
 */
#include "core/RunManagerScene.h"

#include "enemies/GodsManager.h"
#include "hero/OrvanePet.h"
#include "engine/Collider.h"
#include "engine/SpriteRenderer.h"
#include "presentation/ImageArrayScript.h"
#include "presentation/MyTween.h"
#include "presentation/SpriteArrayScript.h"
#include "screens/GameStartScreenManager.h"
#include "screens/PetUnlockScreen.h"

namespace Orvane::coretest {

namespace {

// A fixed day, so results that depend on the date do not change with the machine's clock.
constexpr int kToday = 200;

eng::Sprite Picture(int index) { return eng::Sprite{index, {100, 100}}; }

eng::SceneServices Services(eng::PreferenceStore* prefs) {
  eng::SceneServices services;
  services.prefs = prefs;
  services.utcDayOfYear = [] { return kToday; };
  return services;
}

}  // namespace

StageStruct Stage(StageType type, int32_t count) {
  StageStruct s;
  s.name = std::string(NameOf(type));
  s.type = type;
  s.numObjectsToSpawn = count;
  return s;
}

GameManager::StageArrayClass Level(std::vector<StageStruct> stages) {
  return GameManager::StageArrayClass{std::move(stages)};
}

RunManagerScene::RunManagerScene(eng::PreferenceStore* prefs)
    : scene(Services(prefs)) {
  // This flag is static and outlives a scene, so a press left by an earlier test would start this
  // run by itself.
  GameStartScreenManager::GameStartPressed = false;

  eng::GameObject* run = Object("GameManager");
  run->SetTag("GameManager");
  gm = run->AddComponent<GameManager>();
  saver = run->AddComponent<SaveGame>();

  // The screens' own behaviour is theirs; here they are only shown and hidden.
  eng::GameObject* start = Object("StartScreen");
  start->AddComponent<GameStartScreenManager>()->SetEnabled(false);
  gm->gameStartScreenManager = start->GetComponent<GameStartScreenManager>();
  petUnlockScreen = Object("PetUnlockScreen");
  auto* unlock = petUnlockScreen->AddComponent<PetUnlockScreen>();
  unlock->SetEnabled(false);
  unlock->imageArrayScript =
      Image("UnlockedPet", petUnlockScreen)->gameObject().AddComponent<ImageArrayScript>();
  gm->petUnlockScreenScript = unlock;
  petUnlockScreen->SetActive(false);

  gm->arcadeIntro = Object("ArcadeIntro");
  gm->arcadeIntro->SetActive(false);
  gm->arcadeStageCompleteScreen = Object("LevelComplete");
  gm->arcadeGameCompleteScreen = Object("ArcadeComplete");
  gm->textArcadeStageUnlockedEndless = Text("EndlessUnlocked");
  gm->textArcadeGameCompleteParishedXTimes = Text("Parished");
  gm->bossEnergyParent = Object("BossEnergy");
  gm->imageBossEnergy = Image("BossEnergyBar", gm->bossEnergyParent.Get());
  gm->imageBossEnergy->gameObject().AddComponent<eng::UiRect>()->size = {200, 20};
  gm->textDebug = Text("Debug");
  gm->healthArea = Object("HealthArea");
  // Three icons are the fewest the scene reader accepts. The same images go into healthIcons,
  // where tests can look at them directly.
  for (const char* name : {"Health0", "Health1", "Health2"}) {
    healthIcons.push_back(Image(name, gm->healthArea.Get()));
    gm->imageHealth.emplace_back(healthIcons.back());
  }
  gm->cameraTransform = &Object("Camera", {0, 0, -10})->transform();
  gm->gameNameObject = Object("Title");
  gm->textTouchToStart = Text("TouchToStart");
  gm->textTapToFly = Text("TapToFly");
  eng::UiImage* hand = Image("Hand");
  auto* handFrames = hand->gameObject().AddComponent<ImageArrayScript>();
  handFrames->spriteArray = {Picture(1), Picture(2)};
  gm->imageArrayScriptHandTouch = handFrames;
  gm->textScore = Text("Score");
  gm->textStage = Text("StageName");
  gm->textStage->gameObject().AddComponent<MyTween>();
  gm->textStageArcadeNumber = Text("StageNumber");
  gm->textStageArcadeNumber->gameObject().SetActive(false);
  gm->textStageArcadeStageComplete = Text("StageComplete");
  gm->textDaedalus = Text("Daedalus");
  gm->textMinos = Text("Minos");
  gm->flashScreenImage = Image("Flash");

  gm->tower = Object("Tower");
  gm->transformOrvaneTowerStart = &Object("TowerStart")->transform();
  // The hero walks from x 0 to x 1; the rightmost point at 1.5 below then leaves him half a unit
  // to fly after a level.
  gm->transformOrvaneTowerEnd = &Object("TowerEnd", {1, 0, 0})->transform();
  gm->towerLeftmostPosition = &Object("TowerLeftmost", {-1, 0, 0})->transform();
  gm->orvaneRightmostTransformArcade = &Object("Rightmost", {1.5f, 0, 0})->transform();
  gm->thoughtBubble = Object("ThoughtBubble");
  gm->leftmostSkyTransform = &Object("LeftmostSky", {-20, 0, 0})->transform();
  // Each sky picture is 20 units wide; the two sit side by side.
  for (const auto& [field, x] : {std::pair{&gm->sky1, 0.0f}, std::pair{&gm->sky2, 20.0f},
                                 std::pair{&gm->skyTop, 0.0f}}) {
    eng::GameObject* sky = Object("Sky", {x, 0, 0});
    sky->AddComponent<eng::SpriteRenderer>()->sprite = eng::Sprite{0, {2000, 1000}};
    *field = sky;
  }
  sky1 = gm->sky1.Get();

  // The run manager is given the address of this member, so the fixture must stay where it was
  // built and outlast any use of the template.
  pillar_.name = "Pillar";
  pillar_.description = {{"name", "Pillar"}, {"tag", "Pillar_Parent"}};
  pillar_.position = {8, 0, 1};
  gm->pillarPrefab = &pillar_;
  // Each boss is an empty object with its tag, enough to be found, sent
  // away and cleared.
  for (const StageTypeRules& rules : AllStageTypeRules()) {
    if (!rules.IsBoss()) continue;
    // A deque keeps its earlier elements in place when one is added at the end; in a vector the
    // addresses already handed to the run manager could dangle after growth.
    eng::Template& boss = bosses_.emplace_back();
    boss.name = std::string(rules.bossTemplateField);
    boss.description = {{"name", boss.name}, {"tag", std::string(rules.leftoverTag)}};
    boss.position = {6, 1, 0};
    // The rule holds a pointer to member, which picks the run manager's field for this boss.
    gm->*rules.bossTemplate = &boss;
  }

  eng::GameObject* deadBottom = Object("DeadBottom", {0, -1, 0});
  eng::GameObject* orvane = Object("Orvane");
  orvane->AddComponent<eng::SpriteRenderer>();
  orvane->AddComponent<SpriteArrayScript>()->spriteArray = {Picture(3), Picture(4)};
  orvane->AddComponent<eng::PolygonCollider>()->points = {
      {-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  hero = orvane->AddComponent<PlayerScript>();
  hero->deadBottomObject = deadBottom;
  gm->orvane = hero;

  // Gods stages set up the gods; with no attack tables they throw nothing.
  eng::GameObject* gods = Object("Gods");
  gods->AddComponent<GodsManager>()->SetEnabled(false);
  gm->godsManager = gods->GetComponent<GodsManager>();

  pet = Object("Pet");
  pet->AddComponent<eng::SpriteRenderer>();
  pet->AddComponent<SpriteArrayScript>();
  gm->orvanePet = pet->AddComponent<OrvanePet>();

  // The ENDLESS table is one stage of three pillars. A level is one stage of one pillar, so a
  // single PassStage gets through it.
  gm->stages = {Stage(StageType::PILLARS, 3)};
  gm->stagesArcadeList = {Level({Stage(StageType::PILLARS, 1)}),
                          Level({Stage(StageType::PILLARS, 1)}),
                          Level({Stage(StageType::PILLARS, 1)})};
  gm->pets.resize(2);
  // Each picture has its own index, so a test can tell whose frames are shown: the first pet gets
  // 10 and 20, the second 11 and 21.
  for (size_t i = 0; i < gm->pets.size(); ++i)
    gm->pets[i].frames = {Picture(10 + static_cast<int>(i)), Picture(20 + static_cast<int>(i))};
  // Start replaces the score of a pet whose stage is in the ENDLESS table, so 10 and 30 last only
  // while the table has PILLARS alone or otherwise lacks those stages.
  gm->pets[0].score = 10;
  gm->pets[1].score = 30;
}

eng::GameObject* RunManagerScene::Object(const char* name, eng::Vec3 position) {
  eng::GameObject* o = scene.CreateObject(name);
  o->transform().SetPosition(position);
  return o;
}

eng::UiText* RunManagerScene::Text(const char* name) {
  return Object(name)->AddComponent<eng::UiText>();
}

eng::UiImage* RunManagerScene::Image(const char* name, eng::GameObject* parent) {
  return scene.CreateObject(name, parent)->AddComponent<eng::UiImage>();
}

void RunManagerScene::Start() {
  if (started_) return;
  started_ = true;
  scene.Activate();
  Step();
}

void RunManagerScene::Step(int frames) {
  for (int i = 0; i < frames; ++i) scene.Step(eng::FrameInput{});
}

void RunManagerScene::Tap() {
  eng::FrameInput input;
  input.taps = 1;
  scene.Step(input);
}

// The state is looked at before each frame, so a state already reached returns true without
// stepping, and one reached in the last allowed frame still counts.
bool RunManagerScene::StepUntil(GameState state, int limit) {
  for (int i = 0; i < limit && gm->gameState != state; ++i) Step();
  return gm->gameState == state;
}

// Only sets fields and runs no frame, so the press takes effect with the caller's next Step.
void RunManagerScene::PressStart(GameMode mode) {
  gm->gameMode = mode;
  gm->justInstalled = false;
  GameStartScreenManager::GameStartPressed = true;
}

// Calls Start itself, so a test has to change its tables before this even if it never calls Start.
void RunManagerScene::PlayToFlapPrompt(GameMode mode) {
  Start();
  PressStart(mode);
  StepUntil(GameState::WAIT_FOR_FLAP);
}

void RunManagerScene::BeginPlaying(GameMode mode) {
  PlayToFlapPrompt(mode);
  Tap();
}

// Writes the counter instead of flying: in a stage of 3 it becomes 3, and the one frame that
// follows lets the run manager move on.
void RunManagerScene::PassStage() {
  gm->obstaclesPast = gm->CurrentStage().numObjectsToSpawn;
  Step();
}

// The run can settle in GAME_OVER or in PET_UNLOCKED, so either ends the loop. After 600 frames it
// returns in whatever state the run is, so a test that depends on the end should check gameState.
void RunManagerScene::DieAndSettle() {
  hero->healthCurrent = 0;
  gm->gameOver = true;
  for (int i = 0; i < 600; ++i) {
    Step();
    if (gm->gameState == GameState::GAME_OVER || gm->gameState == GameState::PET_UNLOCKED) return;
  }
}

// Relies on the tag given to the pillar template in the constructor.
int RunManagerScene::Pillars() const {
  return static_cast<int>(scene.FindAllWithTag("Pillar_Parent").size());
}

}  // namespace Orvane::coretest
