/*
 * Tests how the gods work through an attack: which frames throw bolts, where the bolts start and
 * when the manager switches itself off. A test writes a scene table such as attackType1, and
 * Initialize makes a working copy of it. SetNumberOfShotsCurrentAttackType may then spread a new
 * total over that copy, and once enabled the manager uses it up frame by frame. The copy's counts
 * fall as shots are used while the scene table stays as it was. Bolts are counted through the run
 * manager's obstaclesSpawned.
 */
#include "enemies/GodsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "enemies/LightningScript.h"
#include "testkit/GameScene.h"

namespace Orvane {
namespace {

using testkit::EnemyMarkers;
using testkit::EnemyWorld;
using testkit::GameScene;

using AttackType = GodsManager::GodsAttackType;
using Method = GodsManager::AttackMethod;
using Entry = GodsManager::SpawnStruct;

// Times are in seconds. With the defaults an entry throws one bolt per frame at the hero, and
// equal minimum and maximum delays make the pause exact.
Entry Shots(int numShots, float delayBeforeStart = 0, float minDelay = 0, float maxDelay = 0,
            Method method = Method::AT_PLAYER) {
  Entry e;
  e.delayBeforeStart = delayBeforeStart;
  e.attackMethod = method;
  e.attackSpeed = 8;
  e.numShots = numShots;
  e.minDelayBetweenShots = minDelay;
  e.maxDelayBetweenShots = maxDelay;
  return e;
}

std::vector<int> ShotsPerEntry(const GodsManager& gods) {
  std::vector<int> shots;
  for (const Entry& e : gods.CurrentAttack()) shots.push_back(e.numShots);
  return shots;
}

// What an attack did, frame by frame after Initialize.
struct Walk {
  // Frames count from 1. Two bolts in one frame would list that frame twice, so a comparison with
  // the expected list also checks the limit of one per frame.
  std::vector<int> boltFrames;
  // Keeps the first frame after which the manager was found off; -1 means it stayed on.
  int disabledAt = -1;
};

Walk RunAttack(GameScene& rig, int frames) {
  Walk walk;
  for (int frame = 1; frame <= frames; ++frame) {
    const int before = rig.gm->obstaclesSpawned;
    rig.Step();
    for (int i = before; i < rig.gm->obstaclesSpawned; ++i) walk.boltFrames.push_back(frame);
    if (walk.disabledAt < 0 && !rig.gods->enabled()) walk.disabledAt = frame;
  }
  return walk;
}

void StartAttack(GameScene& rig, AttackType type) {
  // Initialize picks the table and resets the walk; the manager does its frame work only once it
  // is enabled.
  rig.gods->Initialize(type);
  rig.gods->SetEnabled(true);
}

TEST(GodsManager, WalksTheEntriesAtMostOneBoltPerFrame) {
  struct Case {
    std::string name;
    std::vector<Entry> table;
    int spreadTotal;  // -1: play the table's own counts
    std::vector<int> boltFrames;
    int disabledAt;
  };
  // Frames are 1/60 s, and a switch to the next entry uses a frame of its own. In the carry-over
  // case the bolt of frame 1 draws 0.11 s, or 6.6 frames, so the next flies in frame 8 although
  // the switch came in frame 2. In the last case the switch is also in frame 2, and 0.2 s is 12
  // frames, passed in the 13th after it: frame 15. The manager goes off in the frame after the
  // last bolt.
  const std::vector<Case> cases = {
      {"no pauses: the first frame after Initialize, then every frame", {Shots(3)}, -1, {1, 2, 3}, 4},
      {"an empty entry is skipped, which takes a frame", {Shots(0), Shots(2)}, -1, {2, 3}, 4},
      {"2 spread over 3 entries: two skips first", {Shots(5), Shots(5), Shots(5)}, 2, {3, 4}, 5},
      // 0.1 s is passed at the 7th frame.
      {"the first entry's own delay", {Shots(2, 0.1f)}, -1, {7, 8}, 9},
      // The pause drawn at the last bolt of the first entry still holds.
      {"the pause carries over to the next entry", {Shots(1, 0, 0.11f, 0.11f), Shots(1)}, -1,
       {1, 8}, 9},
      // The next entry's delay runs from the switch, the frame after its last bolt.
      {"the next entry's delay counts from the switch",
       {Shots(1, 0, 0.05f, 0.05f), Shots(1, 0.2f)}, -1, {1, 15}, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameScene rig(EnemyWorld());
    rig.gods->attackType1 = c.table;
    StartAttack(rig, AttackType::GODS_TYPE_1);
    // Must follow Initialize, since it rewrites the working copy that Initialize makes. Here 2
    // over three entries gives 0, 0, 2: frames 1 and 2 skip, 3 and 4 throw.
    if (c.spreadTotal >= 0) rig.gods->SetNumberOfShotsCurrentAttackType(c.spreadTotal);
    const Walk walk = RunAttack(rig, 30);
    EXPECT_EQ(walk.boltFrames, c.boltFrames);
    EXPECT_EQ(walk.disabledAt, c.disabledAt);
    EXPECT_EQ(rig.Bolts().size(), c.boltFrames.size());
  }
}

TEST(GodsManager, ShotDelaysAreDrawnBetweenTheEntrysMinimumAndMaximum) {
  GameScene rig(EnemyWorld());
  rig.gods->attackType1 = {Shots(40, 0, 0.05f, 0.2f)};
  StartAttack(rig, AttackType::GODS_TYPE_1);
  // Long enough for all 40 bolts: 39 gaps of at most 13 frames come to 507.
  const Walk walk = RunAttack(rig, 600);
  ASSERT_EQ(walk.boltFrames.size(), 40u);
  int shortest = 1000, longest = 0;
  for (size_t i = 1; i < walk.boltFrames.size(); ++i) {
    const int gap = walk.boltFrames[i] - walk.boltFrames[i - 1];
    shortest = std::min(shortest, gap);
    longest = std::max(longest, gap);
  }
  // A pause of d seconds lets the next bolt fly in the first frame past it.
  EXPECT_GE(shortest, 4);
  EXPECT_LE(longest, 13);
  // Unequal gaps show that a delay is drawn for each shot and not once per entry.
  EXPECT_LT(shortest, longest);
}

TEST(GodsManager, StopsForGoodOnceTheHeroHasDied) {
  GameScene rig(EnemyWorld());
  rig.gods->attackType1 = {Shots(10)};
  StartAttack(rig, AttackType::GODS_TYPE_1);
  rig.Step(3);
  // Three of the ten bolts are out by now, so shots remain that must not be thrown any more.
  rig.gm->gameOver = true;
  std::vector<eng::Vec3> boltsAtDeath;
  for (eng::GameObject* bolt : rig.Bolts()) boltsAtDeath.push_back(bolt->transform().position());
  rig.Step(30);
  EXPECT_FALSE(rig.gods->enabled());
  EXPECT_EQ(rig.gm->obstaclesSpawned, 3);
  // An ASSERT, because the loop below indexes both lists together. The bolts already in the air
  // must stand still too.
  ASSERT_EQ(rig.Bolts().size(), boltsAtDeath.size());
  for (size_t i = 0; i < boltsAtDeath.size(); ++i)
    EXPECT_EQ(rig.Bolts()[i]->transform().position(), boltsAtDeath[i]);
}

TEST(GodsManager, ShotsForAnAttackTypeCountTheSceneTable) {
  GameScene rig(EnemyWorld());
  rig.gods->attackTypeEndless = {Shots(2), Shots(3)};
  rig.gods->attackType1 = {Shots(4)};
  rig.gods->attackType2 = {Shots(1), Shots(1), Shots(1)};
  rig.gods->attackType3 = {Shots(7), Shots(0)};
  // Spreading changes only the working copy, never the scene table.
  rig.gods->Initialize(AttackType::GODS_TYPE_1);
  // If the spread reached the scene table, the count expected for GODS_TYPE_1 below would be 50
  // instead of 4.
  rig.gods->SetNumberOfShotsCurrentAttackType(50);
  struct Case {
    AttackType type;
    int shots;
  };
  for (const Case c : {Case{AttackType::NONE, 0}, Case{AttackType::GODS_TYPE_ENDLESS, 5},
                       Case{AttackType::GODS_TYPE_1, 4}, Case{AttackType::GODS_TYPE_2, 3},
                       Case{AttackType::GODS_TYPE_3, 7}, Case{AttackType::MAX_NUM_ATTACK_TYPES, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(rig.gods->GetNumberOfShotsForAttackType(c.type), c.shots);
  }
}

TEST(GodsManager, SpreadsATotalEvenlyWithTheRestOnTheLastEntry) {
  struct Case {
    int entries;
    int total;
    std::vector<int> shots;
  };
  // Every entry gets the total divided by the number of entries, rounded down, and the last also
  // gets the remainder: 10 over 3 is 3 each with 1 left, hence 3, 3, 4. A total smaller than the
  // number of entries lands wholly on the last one.
  for (const Case& c : {Case{3, 10, {3, 3, 4}}, Case{3, 2, {0, 0, 2}}, Case{3, 9, {3, 3, 3}},
                        Case{1, 5, {5}}, Case{2, 0, {0, 0}}}) {
    SCOPED_TRACE(c.total);
    GameScene rig(EnemyWorld());
    rig.gods->attackTypeEndless.assign(static_cast<size_t>(c.entries), Shots(1));
    rig.gods->Initialize(AttackType::GODS_TYPE_ENDLESS);
    rig.gods->SetNumberOfShotsCurrentAttackType(c.total);
    EXPECT_EQ(ShotsPerEntry(*rig.gods), c.shots);
  }
}

TEST(GodsManager, EachAttackStartsFromAFreshCopyWhileNoneKeepsTheLastOne) {
  GameScene rig(EnemyWorld());
  rig.gods->attackType1 = {Shots(1), Shots(2)};
  rig.gods->attackType2 = {Shots(6)};
  StartAttack(rig, AttackType::GODS_TYPE_1);
  rig.Step(3);  // a bolt, the switch, a bolt
  EXPECT_EQ(ShotsPerEntry(*rig.gods), (std::vector<int>{0, 1}));
  EXPECT_EQ(rig.gods->SpawnIndex(), 1);

  // NONE sets the type and returns the index to 0 but copies no table, so the half-used entries
  // stay in place.
  rig.gods->Initialize(AttackType::NONE);
  EXPECT_EQ(rig.gods->CurrentAttackType(), AttackType::NONE);
  EXPECT_EQ(ShotsPerEntry(*rig.gods), (std::vector<int>{0, 1}));
  EXPECT_EQ(rig.gods->SpawnIndex(), 0);

  // Choosing the same type again refills the counts, which shows that the bolts thrown before were
  // not taken from the scene table.
  rig.gods->Initialize(AttackType::GODS_TYPE_1);
  EXPECT_EQ(ShotsPerEntry(*rig.gods), (std::vector<int>{1, 2}));
  rig.gods->Initialize(AttackType::GODS_TYPE_2);
  EXPECT_EQ(ShotsPerEntry(*rig.gods), (std::vector<int>{6}));
}

TEST(GodsManager, AnAttackWithoutEntriesSwitchesItselfOff) {
  GameScene rig(EnemyWorld());
  // This relies on a new manager whose working copy is still empty; after an earlier attack, NONE
  // would leave that attack's entries there.
  StartAttack(rig, AttackType::NONE);
  rig.Step();
  EXPECT_FALSE(rig.gods->enabled());
  EXPECT_EQ(rig.gm->obstaclesSpawned, 0);
}

TEST(GodsManager, EachMethodThrowsItsBoltFromItsOwnPlace) {
  constexpr eng::Vec3 kStart{7, 1.5f, 0};
  constexpr eng::Vec3 kHero{0, -1.25f, 0};
  const eng::Vec3 t = EnemyMarkers::kBoltTemplatePosition;
  struct Case {
    Method method;
    bool thrown;
    bool fixedPlace;
    eng::Vec3 place;  // when fixed; otherwise at the template's x and z and a random height
  };
  // The marker and the hero stand at different heights, so a bolt from the wrong place shows up.
  // AT_PLAYER takes only its height from the hero and keeps the template's x and z.
  for (const Case c : {Case{Method::STRAIGHT_ACROSS, true, true, kStart},
                       Case{Method::AT_PLAYER, true, true, {t.x, kHero.y, t.z}},
                       Case{Method::RANDOM, true, false, {}},
                       Case{Method::MAX_NUM_ATTACK_METHODS, false, false, {}}}) {
    SCOPED_TRACE(static_cast<int>(c.method));
    GameScene rig(EnemyWorld());
    eng::GameObject* marker = rig.scene.CreateObject("BoltStart");
    marker->transform().SetPosition(kStart);
    rig.hero->transform().SetPosition(kHero);
    Entry entry = Shots(1, 0, 0, 0, c.method);
    entry.attackSpeed = 5.5f;
    // Set for every method, though only STRAIGHT_ACROSS is expected to start there.
    entry.startTrans = &marker->transform();
    rig.gods->attackType1 = {entry};
    StartAttack(rig, AttackType::GODS_TYPE_1);
    // The bolt is thrown in its Update; it moves from the next frame on.
    rig.Step();

    // The shot is used up even for the method value that throws nothing, so such an entry still
    // comes to an end.
    EXPECT_EQ(ShotsPerEntry(*rig.gods), (std::vector<int>{0}));
    const std::vector<eng::GameObject*> bolts = rig.Bolts();
    ASSERT_EQ(bolts.size(), c.thrown ? 1u : 0u);
    EXPECT_EQ(rig.gm->obstaclesSpawned, c.thrown ? 1 : 0);
    if (!c.thrown) continue;
    EXPECT_FLOAT_EQ(bolts[0]->GetComponent<LightningScript>()->speed, 5.5f);
    const eng::Vec3 at = bolts[0]->transform().position();
    if (c.fixedPlace) {
      EXPECT_EQ(at, c.place);
    } else {
      EXPECT_FLOAT_EQ(at.x, t.x);
      EXPECT_FLOAT_EQ(at.z, t.z);
      EXPECT_GE(at.y, EnemyMarkers::kLightningBottomY);
      EXPECT_LE(at.y, EnemyMarkers::kLightningTopY);
    }
  }
}

}  // namespace
}  // namespace Orvane
