#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "enemies/dragon/DragonManagerScript.h"
#include "enemies/dragon/DragonScript.h"
#include "enemies/fireball/FireTestScene.h"

namespace Orvane {
namespace {

using State = DragonState;

int Jaw(const DragonScript& head) { return head.gameObject().GetComponent<SpriteArrayScript>()->index; }

struct ShareCase {
  const char* name;
  int32_t fireballs;
  int heads;
  std::vector<int32_t> shares;
};

class DragonShare : public ::testing::TestWithParam<ShareCase> {};

// The heads together breathe exactly the stage's fireballs, so its count is
// always reached; a dragon without heads still flies in and out.
TEST_P(DragonShare, HeadsShareTheFireballsAndBreatheThemAll) {
  const ShareCase& c = GetParam();
  FireTestScene s;
  DragonManagerScript* dragon = s.AddDragon(c.fireballs, c.heads);
  s.Step();
  std::vector<int32_t> shares;
  for (const DragonScript* head : s.HeadsOf(*dragon)) shares.push_back(head->fireballsToSpawn);
  EXPECT_EQ(shares, c.shares);

  s.Step(60 * 30);
  EXPECT_EQ(dragon->state, State::FIGHTING);
  EXPECT_EQ(dragon->AttacksDone(), c.heads > 0 ? c.fireballs : 0);
  EXPECT_EQ(s.rig.gm->obstaclesSpawned, dragon->AttacksDone());
  EXPECT_EQ(s.Shots(), dragon->AttacksDone());
}

INSTANTIATE_TEST_SUITE_P(
    Dragon, DragonShare,
    ::testing::Values(ShareCase{"EvenShares", 9, 3, {3, 3, 3}},
                      ShareCase{"TheRestGoesToTheFirstHeads", 11, 3, {4, 4, 3}},
                      ShareCase{"MoreHeadsThanFireballs", 2, 3, {1, 1, 0}},
                      ShareCase{"NoFireballs", 0, 3, {0, 0, 0}},
                      ShareCase{"NoHeads", 6, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// No head breathes before the body has arrived; each then starts on its own
// 0.25 to 1 s later and bobs on a phase of its own.
TEST(Dragon, HeadsWaitForTheArrivalThenTakeTheirOwnTurns) {
  FireTestScene s(7);
  DragonManagerScript* dragon = s.AddDragon(30, 3);
  const std::vector<DragonScript*> heads = s.HeadsOf(*dragon);
  double arrived = -1;
  std::vector<double> firstAttack(heads.size(), -1);
  std::set<float> heightsAtArrival;
  while (s.Now() < 10) {
    s.Step();
    if (arrived < 0 && dragon->state == State::FIGHTING) {
      arrived = s.Now();
      for (const DragonScript* h : heads) heightsAtArrival.insert(h->gameObject().transform().position().y);
    }
    for (size_t i = 0; i < heads.size(); ++i)
      if (firstAttack[i] < 0 && heads[i]->AttacksDone() > 0) firstAttack[i] = s.Now();
  }
  ASSERT_GT(arrived, 0);
  for (size_t i = 0; i < heads.size(); ++i) {
    EXPECT_GT(firstAttack[i], arrived + 0.25) << "head " << i;
    EXPECT_LE(firstAttack[i], arrived + 1.0 + 1.5 * eng::Scene::kFrameSeconds) << "head " << i;
  }
  EXPECT_EQ(std::set<double>(firstAttack.begin(), firstAttack.end()).size(), heads.size());
  EXPECT_EQ(heightsAtArrival.size(), heads.size()) << "the heads bob in step";
}

TEST(Dragon, AHeadOpensItsJawsForAFifthOfASecondThenBreathes) {
  FireTestScene s;
  DragonManagerScript* dragon = s.AddDragon(3, 1);
  DragonScript& head = *s.HeadsOf(*dragon)[0];
  while (head.AttacksDone() == 0 && s.Now() < 10) s.Step();
  EXPECT_EQ(Jaw(head), 1);
  const float height = head.gameObject().transform().position().y;
  s.Step(11);
  EXPECT_TRUE(s.Fireballs().empty());
  EXPECT_EQ(head.gameObject().transform().position().y, height) << "the bob pauses";
  s.Step();
  EXPECT_EQ(s.Fireballs().size(), 1u);
  EXPECT_EQ(Jaw(head), 0);
}

// With pauses shorter than the open jaw, attacks overlap, and still stop at
// the head's share.
TEST(Dragon, QuickHeadsStillStopAtTheirShare) {
  FireTestScene s;
  DragonManagerScript* dragon = s.AddDragon(8, 2, [](DragonScript& h) {
    h.nextAttackMin = 0.05f;
    h.nextAttackMax = 0.1f;
  });
  s.Step(60 * 10);
  EXPECT_EQ(dragon->AttacksDone(), 8);
  EXPECT_EQ(s.Shots(), 8);
}

// A dragon still on the field, leaving, keeps its own heads and shares.
TEST(Dragon, SharesItsFireballsOnlyAmongItsOwnHeads) {
  FireTestScene s;
  DragonManagerScript* leaving = s.AddDragon(9, 3);
  s.Step();
  DragonManagerScript* coming = s.AddDragon(6, 3);
  s.Step();
  for (const DragonScript* head : s.HeadsOf(*leaving)) EXPECT_EQ(head->fireballsToSpawn, 3);
  for (const DragonScript* head : s.HeadsOf(*coming)) EXPECT_EQ(head->fireballsToSpawn, 2);
}

// Ends given the wrong way round still bound the draw.
TEST(Dragon, AHeadsPausesKeepWithinSwappedEnds) {
  FireTestScene s;
  DragonManagerScript* dragon = s.AddDragon(12, 1, [](DragonScript& h) {
    h.nextAttackMin = 0.9f;
    h.nextAttackMax = 0.5f;
  });
  const DragonScript& head = *s.HeadsOf(*dragon)[0];
  std::vector<double> starts;
  while (head.AttacksDone() < 12 && s.Now() < 30) {
    const int before = head.AttacksDone();
    s.Step();
    if (head.AttacksDone() > before) starts.push_back(s.Now());
  }
  ASSERT_EQ(starts.size(), 12u);
  for (size_t i = 1; i < starts.size(); ++i) {
    EXPECT_GE(starts[i] - starts[i - 1], 0.5) << "attack " << i;
    EXPECT_LE(starts[i] - starts[i - 1], 0.9 + 1.5 * eng::Scene::kFrameSeconds) << "attack " << i;
  }
}

TEST(Dragon, HeadsStopAttackingOnceTheHeroHasDied) {
  FireTestScene s;
  DragonManagerScript* dragon = s.AddDragon(30, 3);
  while (dragon->AttacksDone() == 0 && s.Now() < 10) s.Step();
  s.rig.gm->gameOver = true;
  s.Step(60 * 10);
  EXPECT_EQ(dragon->AttacksDone(), 1);
  EXPECT_EQ(s.Shots(), 1) << "the attack under way completes";
  EXPECT_EQ(dragon->state, State::FIGHTING);
}

struct ExitCase {
  const char* name;
  int framesBeforeTheOrder;
  bool headsAttacked;
};

class DragonExit : public ::testing::TestWithParam<ExitCase> {};

// Sent away during its entry its heads are never let loose; either way the
// body leaves from where it is and takes its heads with it.
TEST_P(DragonExit, LeavesFromWhereItIsWithItsHeads) {
  const ExitCase& c = GetParam();
  FireTestScene s;
  DragonManagerScript* dragon = s.AddDragon(300, 3, [](DragonScript& h) { h.nextAttackMin = h.nextAttackMax = 0.3f; });
  s.Step(c.framesBeforeTheOrder);
  const eng::Vec3 from = dragon->gameObject().transform().position();
  dragon->state = State::EXIT_INIT;
  s.Step();
  EXPECT_EQ(dragon->state, State::EXIT_RUN);
  EXPECT_EQ(dragon->gameObject().transform().position(), from);
  s.Step(59);
  ASSERT_EQ(s.rig.scene.FindAllWithTag("Dragon").size(), 3u);
  EXPECT_EQ(dragon->AttacksDone() > 0, c.headsAttacked);
  s.Step();
  EXPECT_EQ(s.rig.scene.FindWithTag("DragonManager"), nullptr);
  EXPECT_TRUE(s.rig.scene.FindAllWithTag("Dragon").empty());
}

INSTANTIATE_TEST_SUITE_P(Dragon, DragonExit,
                         ::testing::Values(ExitCase{"DuringItsEntry", 20, false},
                                           ExitCase{"WhileItFights", 60 * 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvane
