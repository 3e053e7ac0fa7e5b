/*
 * Plays stages through the run manager and checks what harpy and gods stages set up and how they
 * let their enemies in. A test builds an EnemyStage, fills in the stage list and, for the gods,
 * their attack table, and only then calls BeginPlaying. Step then runs the frames and PassStage
 * moves on to a later stage. A frame lasts 1/60 s, so step counts stand for times. Results are
 * read from the run manager's obstaclesSpawned and current stage, the gods' working attack, and
 * objects found by tag.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audio/SoundManager.h"
#include "enemies/GodsManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "testkit/GameScene.h"

namespace Orvane {
namespace {

using testkit::GameMode;
using testkit::GameScene;
using testkit::Level;
using testkit::RunManager;
using testkit::Stage;
using testkit::StageStruct;
using testkit::StageType;

using AttackType = GodsManager::GodsAttackType;
using Sound = SoundManager::SoundId;

constexpr float kHarpyBottomY = -2;
constexpr float kHarpyTopY = 3;
const eng::Vec3 kHarpyTemplatePosition{9, 0, 1};

// The delays keep the struct's defaults. The arcade test counts on one bolt per frame, so it needs
// those defaults to mean no pause.
GodsManager::SpawnStruct Shots(int numShots) {
  GodsManager::SpawnStruct e;
  e.attackMethod = GodsManager::AttackMethod::AT_PLAYER;
  e.attackSpeed = 8;
  e.numShots = numShots;
  return e;
}

// Reads the attack being played, not the table it came from, so an entry's count drops as its
// bolts are thrown.
std::vector<int> ShotsPerEntry(const GodsManager& gods) {
  std::vector<int> shots;
  for (const auto& e : gods.CurrentAttack()) shots.push_back(e.numShots);
  return shots;
}

// The running run manager with what harpy and gods stages need: the two
// templates and their markers, and a sound manager whose sounds each last a
// second.
class EnemyStage {
 public:
  EnemyStage() {
    GameManager& gm = *s.gm;
    harpy_.name = "Harpy";
    harpy_.position = kHarpyTemplatePosition;
    // The tag given here is what Harpies() and the FindAllWithTag calls search for, so it has to
    // stay in step with them.
    harpy_.description = {{"name", "Harpy"},
                          {"tag", "Harpy"},
                          {"components",
                           {{{"type", "SpriteRenderer"}},
                            {{"type", "SpriteArrayScript"}},
                            {{"type", "HarpyScript"}}}}};
    // The run manager is handed the address of a member, here and for the bolt below, so an
    // EnemyStage must stay where it was built for as long as the scene runs.
    gm.harpyPrefab = &harpy_;
    bolt_.name = "Lightning";
    bolt_.position = {12, 0, 1};
    bolt_.description = {{"name", "Lightning"},
                         {"tag", "Lightning"},
                         {"components", {{{"type", "LightningScript"}}}}};
    gm.lightningPrefab = &bolt_;
    gm.harpyBottomTransform = s.Marker("HarpyBottom", {0, kHarpyBottomY, 0});
    gm.harpyTopTransform = s.Marker("HarpyTop", {0, kHarpyTopY, 0});
    gm.harpyFlyToTransform = s.Marker("HoverSpot", {2, 0, 0});
    gm.lightningBottomTransform = s.Marker("LightningBottom", {0, -2, 0});
    gm.lightningTopTransform = s.Marker("LightningTop", {0, 2, 0});

    gods = s.gods;
  }

  int Harpies() const { return static_cast<int>(s.scene.FindAllWithTag("Harpy").size()); }

  GameScene s{{.runManager = RunManager::Running, .sounds = true, .clips = {.samples = 1000}}};
  GodsManager* gods = nullptr;

 private:
  eng::Template harpy_;
  eng::Template bolt_;
};

TEST(EnemyStages, HarpiesComeOnATimerUpToTheStageCount) {
  EnemyStage e;
  e.s.gm->stages = {Stage(StageType::HARPYS, 3)};
  e.s.BeginPlaying(GameMode::ENDLESS);
  std::vector<int> spawnFrames;
  // 300 frames are 5 s. Three harpies with gaps of at most about 1.2 s are out well before that,
  // so the rest of the loop would catch a fourth.
  for (int frame = 0; frame < 300; ++frame) {
    const int before = e.s.gm->obstaclesSpawned;
    e.s.Step();
    if (e.s.gm->obstaclesSpawned > before) spawnFrames.push_back(frame);
  }
  ASSERT_EQ(spawnFrames.size(), 3u);
  for (size_t i = 1; i < spawnFrames.size(); ++i) {
    const float gap = static_cast<float>(spawnFrames[i] - spawnFrames[i - 1]) / 60;
    EXPECT_GE(gap, 0.4f);
    // A spawn can only show on a whole frame, so the longest gap may run one frame over 1.2 s.
    EXPECT_LE(gap, 1.2f + 1.0f / 60);
  }
}

TEST(EnemyStages, ANewHarpyStartsAtTheTemplatesSideAtARandomHeight) {
  EnemyStage e;
  e.s.gm->stages = {Stage(StageType::HARPYS, 20)};
  // With no base time and no random part between harpies, one is due every frame, which lets the
  // loop look at each of them just after it appears.
  e.s.gm->spawnTimeBetweenHarpys = 0;
  e.s.gm->randomDeltaBetweenHarpys = 0;
  e.s.BeginPlaying(GameMode::ENDLESS);
  e.s.Step();
  for (int i = 0; i < 20; ++i) {
    const int before = e.s.gm->obstaclesSpawned;
    e.s.Step();
    // Exactly one new harpy per step is needed here; otherwise back() below could be one that an
    // earlier round already checked.
    ASSERT_EQ(e.s.gm->obstaclesSpawned, before + 1);
    // The newest harpy has not moved yet: it flies from the next frame on.
    const eng::Vec3 at = e.s.scene.FindAllWithTag("Harpy").back()->transform().position();
    EXPECT_FLOAT_EQ(at.x, kHarpyTemplatePosition.x);
    EXPECT_FLOAT_EQ(at.z, kHarpyTemplatePosition.z);
    EXPECT_GE(at.y, kHarpyBottomY);
    EXPECT_LE(at.y, kHarpyTopY);
  }
}

TEST(EnemyStages, AnAdvancedHarpyStageShowsItsBarAndWaitsASecond) {
  EnemyStage e;
  e.s.gm->stages = {Stage(StageType::PILLARS, 1), Stage(StageType::HARPYS, 2)};
  e.s.BeginPlaying(GameMode::ENDLESS);
  e.s.Step();
  // The one-pillar stage in front is there so that the harpy stage is reached by advancing and not
  // as the opening stage.
  e.s.PassStage();
  ASSERT_EQ(e.s.gm->CurrentStage().type, StageType::HARPYS);
  EXPECT_TRUE(e.s.gm->bossEnergyParent->activeSelf());
  // The wait is 60 frames: none may be out after 59, and the first must be there by frame 62,
  // which leaves a little room for rounding.
  e.s.Step(59);
  EXPECT_EQ(e.Harpies(), 0);
  e.s.Step(3);
  EXPECT_EQ(e.Harpies(), 1);
}

TEST(EnemyStages, EndlessGodsSpreadTheStageLengthOverTheEndlessAttack) {
  struct Case {
    bool firstStage;
    int32_t count;
    std::vector<int> shots;
  };
  // The division rounds down and the last entry takes the rest. 10 over 3 entries gives 3, 3 and
  // 10 - 6 = 4; 2 over 3 gives 0, 0 and 2. The second case also reaches the gods stage by
  // advancing instead of opening with it.
  for (const Case& c : {Case{true, 10, {3, 3, 4}}, Case{false, 2, {0, 0, 2}}}) {
    SCOPED_TRACE(c.firstStage);
    EnemyStage e;
    e.gods->attackTypeEndless = {Shots(1), Shots(1), Shots(1)};
    e.s.gm->stages = {Stage(StageType::GODS, c.count)};
    if (!c.firstStage) e.s.gm->stages.insert(e.s.gm->stages.begin(), Stage(StageType::PILLARS, 1));
    e.s.BeginPlaying(GameMode::ENDLESS);
    // BeginPlaying alone leaves the gods off; they come on with the step, or with the advance to
    // their stage.
    EXPECT_FALSE(e.gods->enabled());
    e.s.Step();
    if (!c.firstStage) e.s.PassStage();
    ASSERT_EQ(e.s.gm->CurrentStage().type, StageType::GODS);
    EXPECT_TRUE(e.gods->enabled());
    EXPECT_EQ(ShotsPerEntry(*e.gods), c.shots);
    EXPECT_EQ(e.s.gm->CurrentStage().numObjectsToSpawn, c.count);
  }
}

TEST(EnemyStages, AnArcadeGodsStageIsAsLongAsItsAttackTable) {
  EnemyStage e;
  e.gods->attackType2 = {Shots(2), Shots(5)};
  // The 99 is there to be overwritten: an arcade stage takes its length from the attack table, 2 +
  // 5 = 7, whereas an endless one keeps its own count.
  StageStruct gods = Stage(StageType::GODS, 99);
  gods.godsAttackType = AttackType::GODS_TYPE_2;
  e.s.gm->stagesArcadeList = {Level({gods})};
  e.s.BeginPlaying(GameMode::ARCADE);
  e.s.Step();
  EXPECT_EQ(e.s.gm->CurrentStage().numObjectsToSpawn, 7);
  EXPECT_TRUE(e.gods->enabled());
  // The first step sets the attack up without throwing, so both entries are still full and the
  // four steps below start from the first bolt.
  EXPECT_EQ(ShotsPerEntry(*e.gods), (std::vector<int>{2, 5}));
  // The gods' bolts count as the stage's spawns: two, the switch, one.
  e.s.Step(4);
  EXPECT_EQ(e.s.gm->obstaclesSpawned, 3);
}

TEST(EnemyStages, StageStartHandlersSoundTheStageAndDarkenTheSkyForTheGods) {
  struct Case {
    StageType type;
    const char* handler;
    std::vector<Sound> sounds;
    bool greySky;
  };
  for (const Case& c :
       {Case{StageType::HARPYS, "STAGEEVENT_StageStartCallbackHarpys",
             {Sound::SOUND_FX_THUNDER_ENTER_HARPY_STAGE, Sound::MUSIC_BOSS_LOOP}, false},
        Case{StageType::GODS, "STAGEEVENT_StageStartCallbackGods",
             {Sound::SOUND_FX_THUNDER_ENTER_GOD_STAGE}, true}}) {
    SCOPED_TRACE(c.handler);
    EnemyStage e;
    e.gods->attackTypeEndless = {Shots(1)};
    StageStruct stage = Stage(c.type, 5);
    stage.stageStartCallback.Add(e.s.gm, c.handler);
    e.s.gm->stages = {stage};
    e.s.BeginPlaying(GameMode::ENDLESS);
    // Checked before any step, because a clip lasts a second and would run out during the 61
    // frames below.
    for (const Sound sound : c.sounds) EXPECT_TRUE(SoundManager::IsSoundPlaying(sound));
    // 61 frames is just over a second, by which time the sky must have its final colour; the
    // comparison with grey below is exact.
    e.s.Step(61);
    const eng::Color sky = e.s.sky1->GetComponent<eng::SpriteRenderer>()->color;
    const eng::Color grey{0.5f, 0.5f, 0.5f, 1};
    EXPECT_EQ(sky == grey, c.greySky);
  }
}

}  // namespace
}  // namespace Orvane
