// The running run manager's world, and the steps of a run through it.

#include "testkit/GameScene.h"

#include "core/StageTypeRules.h"
#include "enemies/GodsManager.h"
#include "engine/Template.h"
#include "hero/OrvanePet.h"
#include "hero/PlayerScript.h"
#include "presentation/ImageArrayScript.h"
#include "presentation/MyTween.h"
#include "presentation/SpriteArrayScript.h"
#include "screens/GameStartScreenManager.h"
#include "screens/PetUnlockScreen.h"

namespace Orvane::testkit {

namespace {

// Pictures made here have the same size and differ only in their index, so a test can tell which
// frame is on show by its number.
eng::Sprite Picture(int index) { return eng::Sprite{index, {100, 100}}; }

}  // namespace

// Builds the objects one after another and stores each in the run manager's field as it goes.
// Parents come before the children that name them. Whatever a test must reach later is also kept
// in a member of the scene, such as `hero`, `pet` or `sky1`.
void GameScene::WireRunManager(const std::function<void(PlayerScript&)>& tune) {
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
  for (const char* name : {"Health0", "Health1", "Health2"}) {
    // The same image goes into the scene's list and the run manager's in the same order, so index
    // 1 means the same icon in both.
    healthIcons.push_back(Image(name, gm->healthArea.Get()));
    gm->imageHealth.emplace_back(healthIcons.back());
  }
  gm->cameraTransform = &Object("Camera", nullptr, {0, 0, -10})->transform();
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
  // These markers set the short distances of the run: the walk goes from x = 0 to 1, the tower
  // slides from 0 to -1, and the flight off after a level goes from 1 to 1.5. Moving one changes
  // how many frames a test needs.
  gm->transformOrvaneTowerStart = Marker("TowerStart", {});
  gm->transformOrvaneTowerEnd = Marker("TowerEnd", {1, 0, 0});
  gm->towerLeftmostPosition = Marker("TowerLeftmost", {-1, 0, 0});
  gm->orvaneRightmostTransformArcade = Marker("Rightmost", {1.5f, 0, 0});
  gm->thoughtBubble = Object("ThoughtBubble");
  gm->leftmostSkyTransform = Marker("LeftmostSky", {-20, 0, 0});
  // Each sky picture is 20 units wide; the two sit side by side.
  for (const auto& [field, x] : {std::pair{&gm->sky1, 0.0f}, std::pair{&gm->sky2, 20.0f},
                                 std::pair{&gm->skyTop, 0.0f}}) {
    eng::GameObject* sky = Object("Sky", nullptr, {x, 0, 0});
    // A width of 2000 for 20 units means 100 pixels to the unit. Another width would need another
    // x for the second sky, or the two would overlap or leave a gap.
    sky->AddComponent<eng::SpriteRenderer>()->sprite = eng::Sprite{0, {2000, 1000}};
    *field = sky;
  }
  sky1 = gm->sky1.Get();

  // The run manager is given only a plain pointer, so `templates_` keeps the template alive. It
  // holds shared pointers, so adding the bosses below may move the list's entries but not the
  // templates themselves.
  eng::Template& pillar = *templates_.emplace_back(std::make_shared<eng::Template>());
  pillar.name = "Pillar";
  // Pillars() counts by this tag, so the two strings must stay the same.
  pillar.description = {{"name", "Pillar"}, {"tag", "Pillar_Parent"}};
  pillar.position = {8, 0, 1};
  gm->pillarPrefab = &pillar;
  // Each boss is an empty object with its tag, enough to be found, sent
  // away and cleared.
  for (const StageTypeRules& rules : AllStageTypeRules()) {
    if (!rules.IsBoss()) continue;
    eng::Template& boss = *templates_.emplace_back(std::make_shared<eng::Template>());
    boss.name = std::string(rules.bossTemplateField);
    boss.description = {{"name", boss.name}, {"tag", std::string(rules.leftoverTag)}};
    boss.position = {6, 1, 0};
    // The rules name the run manager's field through a pointer to member, so this one line fills
    // the right field for each boss, and a new boss in the rules table needs no change here.
    gm->*rules.bossTemplate = &boss;
  }

  deadBottom = Object("DeadBottom", nullptr, {0, -1, 0});
  eng::GameObject* orvane = Object("Orvane");
  renderer = orvane->AddComponent<eng::SpriteRenderer>();
  wings = orvane->AddComponent<SpriteArrayScript>();
  wings->spriteArray = {Picture(3), Picture(4)};
  collider = orvane->AddComponent<eng::PolygonCollider>();
  collider->points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  hero = orvane->AddComponent<PlayerScript>();
  hero->deadBottomObject = deadBottom;
  // Called after the wings, collider and fall marker are set, so a test's changes win over the
  // values above. The run manager is not yet linked to the hero at this point.
  if (tune) tune(*hero);
  gm->orvane = hero;

  // Gods stages set up the gods; with no attack tables they throw nothing.
  gods = Object("Gods")->AddComponent<GodsManager>();
  gods->SetEnabled(false);
  gm->godsManager = gods;

  pet = Object("Pet");
  pet->AddComponent<eng::SpriteRenderer>();
  pet->AddComponent<SpriteArrayScript>();
  gm->orvanePet = pet->AddComponent<OrvanePet>();

  gm->stages = {Stage(StageType::PILLARS, 3)};
  gm->stagesArcadeList = {Level({Stage(StageType::PILLARS, 1)}),
                          Level({Stage(StageType::PILLARS, 1)}),
                          Level({Stage(StageType::PILLARS, 1)})};
  gm->pets.resize(2);
  // Pet 0 gets pictures 10 and 20, pet 1 gets 11 and 21. None of them is shared with the other
  // pet, the hero (3 and 4) or the hand (1 and 2).
  for (size_t i = 0; i < gm->pets.size(); ++i)
    gm->pets[i].frames = {Picture(10 + static_cast<int>(i)), Picture(20 + static_cast<int>(i))};
  gm->pets[0].score = 10;
  gm->pets[1].score = 30;
}

// Sets what a press would leave behind, because the start screen's own component is disabled.
// Nothing happens until a later frame is stepped.
void GameScene::PressStart(GameMode mode) {
  gm->gameMode = mode;
  gm->justInstalled = false;
  // This flag is static, so it belongs to the whole process and not to this scene.
  GameStartScreenManager::GameStartPressed = true;
}

// Start() does nothing if the scene is already running, so a test may call it earlier to change
// fields between the first frame and the press. The wait for the prompt lasts at most StepUntil's
// default of 600 frames.
void GameScene::PlayToFlapPrompt(GameMode mode) {
  Start();
  PressStart(mode);
  StepUntil(GameState::WAIT_FOR_FLAP);
}

void GameScene::BeginPlaying(GameMode mode) {
  PlayToFlapPrompt(mode);
  Tap();
}

// Moves the count of passed obstacles straight to the stage's full number, 3 in the ENDLESS table,
// without flying the hero. The single frame after it lets the run manager notice.
void GameScene::PassStage() {
  gm->obstaclesPast = gm->CurrentStage().numObjectsToSpawn;
  Step();
}

// Sets the hero's health and the run manager's flag together, as no real hit takes place, then
// steps for at most 600 frames.
void GameScene::DieAndSettle() {
  hero->healthCurrent = 0;
  gm->gameOver = true;
  for (int i = 0; i < 600; ++i) {
    Step();
    // A run can settle in either state. Waiting for GAME_OVER alone could use up all the frames
    // when the score unlocks a pet.
    if (gm->gameState == GameState::GAME_OVER || gm->gameState == GameState::PET_UNLOCKED) return;
  }
}

int GameScene::Pillars() const {
  return static_cast<int>(scene.FindAllWithTag("Pillar_Parent").size());
}

std::vector<eng::GameObject*> GameScene::Bolts() const { return scene.FindAllWithTag("Lightning"); }

}  // namespace Orvane::testkit
