#include "enemies/phoenix/PhoenixScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "enemies/fireball/FireTestScene.h"

namespace Orvane {
namespace {

using Sound = SoundManager::SoundId;
using State = PhoenixState;

constexpr int kSeeds = 25;

eng::Vec3 PositionOf(const PhoenixScript& p) { return p.gameObject().transform().position(); }
// The frame asked for last; it is drawn at the animator's next update.
int Frame(const PhoenixScript& p) { return p.gameObject().GetComponent<SpriteArrayScript>()->index; }

struct BurstCase {
  const char* name;
  int32_t attacks;
  int32_t shots;
  int32_t earliest;  // -1: no burst at all
  int32_t latest;
};

class PhoenixBurstChoice : public ::testing::TestWithParam<BurstCase> {};

// Over many seeds the burst falls only on the attacks it may.
TEST_P(PhoenixBurstChoice, FallsOnAnAttackFromTheSecondOnOrOnNone) {
  const BurstCase& c = GetParam();
  std::vector<int32_t> chosen;
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    FireTestScene s(seed);
    PhoenixScript* phoenix =
        s.AddPhoenix(c.attacks, [&](PhoenixScript& p) { p.rapidFireShotsToSpawn = c.shots; });
    s.Step();
    chosen.push_back(phoenix->RapidFireAttackNumber());
  }
  const auto [low, high] = std::minmax_element(chosen.begin(), chosen.end());
  EXPECT_EQ(*low, c.earliest);
  EXPECT_EQ(*high, c.latest);
}

INSTANTIATE_TEST_SUITE_P(
    Phoenix, PhoenixBurstChoice,
    ::testing::Values(BurstCase{"NoAttacks", 0, 3, -1, -1},
                      BurstCase{"FourAttacksOfThreeShotBursts", 4, 3, -1, -1},
                      BurstCase{"FiveAttacksAlwaysTheSecond", 5, 3, 2, 2},
                      BurstCase{"TenAttacksSecondToSixth", 10, 3, 2, 6},
                      // A burst of no shots would be an attack the hero could never pass.
                      BurstCase{"BurstOfNoShots", 6, 0, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuietCase {
  const char* name;
  int32_t attacks;
  bool gameOverAtFirstAttack;
  int32_t attacksMade;
};

class PhoenixHovers : public ::testing::TestWithParam<QuietCase> {};

// Once it may attack no more it keeps bobbing where it is, however long the
// stage lasts; an attack under way when the hero dies still completes.
TEST_P(PhoenixHovers, WithoutAttackingOnceItMayNot) {
  const QuietCase& c = GetParam();
  FireTestScene s;
  PhoenixScript* phoenix = s.AddPhoenix(c.attacks, [](PhoenixScript& p) {
    p.nextAttackMin = 0.3f;
    p.nextAttackMax = 0.3f;
    p.rapidFireShotsToSpawn = 3;
  });
  if (c.gameOverAtFirstAttack) {
    for (int i = 0; i < 600 && phoenix->AttacksDone() == 0; ++i) s.Step();
    s.rig.gm->gameOver = true;
  }
  s.Step(60 * 20);
  float low = 1e9f, high = -1e9f;
  for (int i = 0; i < 60 * 8; ++i) {
    s.Step();
    low = std::min(low, PositionOf(*phoenix).y);
    high = std::max(high, PositionOf(*phoenix).y);
  }
  EXPECT_EQ(phoenix->phoenixState, State::FIGHTING);
  EXPECT_EQ(phoenix->AttacksDone(), c.attacksMade);
  EXPECT_EQ(s.rig.gm->obstaclesSpawned, c.attacksMade);
  EXPECT_EQ(s.Shots(), c.attacksMade);
  // A full bob about the height it was made at.
  EXPECT_NEAR(low, FireTestScene::kPhoenixSpawn.y - phoenix->floatScalar, 0.01);
  EXPECT_NEAR(high, FireTestScene::kPhoenixSpawn.y + phoenix->floatScalar, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Phoenix, PhoenixHovers,
    ::testing::Values(QuietCase{"NoAttacks", 0, false, 0},
                      QuietCase{"AfterItsLastAttack", 3, false, 3},
                      QuietCase{"AfterTheHeroDied", 4, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct FirstAttackCase {
  const char* name;
  float enterDuration;
};

class PhoenixFirstAttack : public ::testing::TestWithParam<FirstAttackCase> {};

// One to two seconds after it appears, and never before it has arrived: after
// a long entry, on its first hovering frame.
TEST_P(PhoenixFirstAttack, ComesNoEarlierThanTheEndOfTheEntry) {
  const FirstAttackCase& c = GetParam();
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    FireTestScene s(seed);
    const double made = s.Now();
    PhoenixScript* phoenix =
        s.AddPhoenix(3, [&](PhoenixScript& p) { p.enterDuration = c.enterDuration; });
    double arrived = -1;
    while (phoenix->AttacksDone() == 0 && s.Now() < made + 10) {
      s.Step();
      if (arrived < 0 && phoenix->phoenixState == State::FIGHTING) arrived = s.Now();
    }
    const double attacked = s.Now();
    ASSERT_GT(arrived, 0);
    EXPECT_GT(attacked, arrived) << "seed " << seed;
    EXPECT_GE(attacked, made + 1.0) << "seed " << seed;
    if (arrived >= made + 2.0) EXPECT_NEAR(attacked, arrived + eng::Scene::kFrameSeconds, 1e-9);
    else EXPECT_LE(attacked, made + 2.0 + 1.5 * eng::Scene::kFrameSeconds) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Phoenix, PhoenixFirstAttack,
                         ::testing::Values(FirstAttackCase{"ShortEntry", 0.5f},
                                           FirstAttackCase{"EntryLongerThanTheWait", 3.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Steps until the phoenix begins attack number `n`.
void StepToAttack(FireTestScene& s, const PhoenixScript& phoenix, int n) {
  for (int i = 0; i < 60 * 20 && phoenix.AttacksDone() < n; ++i) s.Step();
  ASSERT_EQ(phoenix.AttacksDone(), n);
}

TEST(Phoenix, ASingleShotWindsUpThrowsFromTheBeakAndFlapsAgain) {
  FireTestScene s;
  PhoenixScript* phoenix = s.AddPhoenix(3);
  StepToAttack(s, *phoenix, 1);
  const eng::Vec3 held = PositionOf(*phoenix);
  EXPECT_EQ(Frame(*phoenix), 4);
  s.Step(12);
  EXPECT_EQ(Frame(*phoenix), 3);
  EXPECT_TRUE(s.Fireballs().empty());
  s.Step(11);
  EXPECT_TRUE(s.Fireballs().empty());
  EXPECT_EQ(PositionOf(*phoenix), held) << "it holds still while it attacks";
  // 0.4 s (24 frames) after the attack began.
  s.Step();
  ASSERT_EQ(s.Fireballs().size(), 1u);
  EXPECT_EQ(s.Shots(), 1);
  // Made after this frame's moves: it sits on the beak.
  const eng::Vec3 from = s.Fireballs()[0]->transform().position();
  EXPECT_NEAR(from.x, held.x + FireTestScene::kBeak.x, 1e-5);
  EXPECT_NEAR(from.y, held.y + FireTestScene::kBeak.y, 1e-5);
  s.Step(2);
  EXPECT_NE(PositionOf(*phoenix).y, held.y) << "it bobs again";
}

// Five attacks of three-shot bursts: the burst is always the second attack.
TEST(Phoenix, TheBurstCriesFlashesOrangeAndCountsAsOneObstacle) {
  FireTestScene s;
  PhoenixScript* phoenix = s.AddPhoenix(5, [](PhoenixScript& p) { p.nextAttackMin = p.nextAttackMax = 0.5f; });
  eng::SpriteRenderer& renderer = *phoenix->gameObject().GetComponent<eng::SpriteRenderer>();
  const eng::Color usual = renderer.color;
  StepToAttack(s, *phoenix, 2);
  const int shotsBefore = s.Shots();
  EXPECT_EQ(s.rig.sounds.Count(Sound::SOUND_FX_PHOENIX_SPECIAL_BIRD_SOUND), 1);
  EXPECT_EQ(renderer.color, (eng::Color{1, 0.8f, 0, 1}));
  s.Step(30);
  EXPECT_EQ(renderer.color, usual) << "the flash lasts half a second";
  s.Step(40);
  EXPECT_EQ(s.Shots() - shotsBefore, 3);
  EXPECT_EQ(s.rig.gm->obstaclesSpawned, 2);
  // Only its last fireball carries a score band: the burst is one obstacle.
  std::vector<eng::GameObject*> burst = s.Fireballs();
  ASSERT_GE(burst.size(), 3u);
  burst.erase(burst.begin(), burst.end() - 3);
  for (size_t i = 0; i < burst.size(); ++i)
    EXPECT_EQ(burst[i]->FindChild("FireballPassed")->activeSelf(), i == 2) << "fireball " << i;
  StepToAttack(s, *phoenix, 5);
  EXPECT_EQ(s.rig.sounds.Count(Sound::SOUND_FX_PHOENIX_SPECIAL_BIRD_SOUND), 1) << "one burst a fight";
}

// Ends given the wrong way round still bound the pause. A single shot takes
// 0.4 s and the next attack waits a frame after it.
TEST(Phoenix, ItsPausesKeepWithinSwappedEnds) {
  FireTestScene s;
  PhoenixScript* phoenix = s.AddPhoenix(10, [](PhoenixScript& p) {
    p.rapidFireShotsToSpawn = 20;  // no burst in a fight this short
    p.nextAttackMin = 1.0f;
    p.nextAttackMax = 0.5f;
  });
  std::vector<double> starts;
  while (phoenix->AttacksDone() < 10 && s.Now() < 60) {
    const int before = phoenix->AttacksDone();
    s.Step();
    if (phoenix->AttacksDone() > before) starts.push_back(s.Now());
  }
  ASSERT_EQ(starts.size(), 10u);
  for (size_t i = 1; i < starts.size(); ++i) {
    EXPECT_GE(starts[i] - starts[i - 1], 0.4 + 0.5) << "attack " << i;
    EXPECT_LE(starts[i] - starts[i - 1], 0.4 + 1.0 + 2.5 * eng::Scene::kFrameSeconds) << "attack " << i;
  }
}

struct ExitCase {
  const char* name;
  int framesBeforeTheOrder;
};

class PhoenixExit : public ::testing::TestWithParam<ExitCase> {};

// From wherever it is when sent away, it flies to the exit and is gone
// `enterDuration` later, and begins no attack on the way.
TEST_P(PhoenixExit, LeavesFromWhereItIsAndRemovesItself) {
  const ExitCase& c = GetParam();
  FireTestScene s;
  PhoenixScript* phoenix = s.AddPhoenix(20, [](PhoenixScript& p) { p.enterDuration = 1; });
  s.Step(c.framesBeforeTheOrder);
  const eng::Vec3 from = PositionOf(*phoenix);
  const int attacks = phoenix->AttacksDone();
  phoenix->phoenixState = State::EXIT_INIT;
  s.Step();
  EXPECT_EQ(phoenix->phoenixState, State::EXIT_RUN);
  EXPECT_EQ(PositionOf(*phoenix), from);
  s.Step(59);
  ASSERT_EQ(s.rig.scene.FindWithTag("Phoenix"), &phoenix->gameObject());
  EXPECT_EQ(phoenix->AttacksDone(), attacks);
  s.Step();
  EXPECT_EQ(s.rig.scene.FindWithTag("Phoenix"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Phoenix, PhoenixExit,
                         ::testing::Values(ExitCase{"DuringItsEntry", 20},
                                           ExitCase{"WhileItFights", 60 * 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Phoenix, WingsBeatUpAndDownAndFlapSoundsAsTheyComeBackToRest) {
  FireTestScene s;
  PhoenixScript* phoenix = s.AddPhoenix(0, [](PhoenixScript& p) {
    p.nextFlapTimeMin = 0;
    p.nextFlapTimeMax = 0;
  });
  std::vector<int> shown;
  for (int i = 0; i < 10; ++i) {
    s.Step();
    shown.push_back(Frame(*phoenix));
  }
  // The cycle starts on the phoenix's first frame and moves on one frame
  // later.
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 2, 0, 1, 2, 3, 2}));
  EXPECT_EQ(s.rig.sounds.Count(Sound::SOUND_FX_PHOENIX_FLAP), 1);
}

}  // namespace
}  // namespace Orvane
