#include "enemies/chimera/ChimeraScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/StageTypeRules.h"
#include "enemies/chimera/ChimeraFight.h"
#include "engine/Template.h"

namespace Orvane {
namespace {

using Sound = SoundManager::SoundId;

constexpr int kFramesPerSecond = 60;
// The swipe rests below the playfield between strikes.
constexpr float kPlayfieldBottom = -5.0f;

// A hero whose first hit leaves him blinking, and so unhurt, for the rest
// of a long fight: every swipe can be counted without his dying.
void HitOnlyOnce(PlayerScript& hero) {
  hero.playerHitNumBlinks = 1000;
  hero.playerHitBlinkDuration = 1.0f;
}

std::string ParamName(const testing::TestParamInfo<const char*>& info) { return info.param; }

// --- Where the special attack comes -----------------------------------------

struct PlacementCase {
  const char* name;
  int32_t attacksToTake;
  // The lowest and highest placement over many draws; -1 is none.
  int32_t lowest;
  int32_t highest;
};

class SpecialPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(SpecialPlacement, LeavesRoomForItsFiveSwipesWithinTheFight) {
  const PlacementCase& c = GetParam();
  eng::Random random(7);
  int32_t lowest = 1000, highest = -1000;
  for (int i = 0; i < 400; ++i) {
    const int32_t at = PlaceSpecialAttack(c.attacksToTake, random);
    lowest = std::min(lowest, at);
    highest = std::max(highest, at);
  }
  EXPECT_EQ(lowest, c.lowest);
  EXPECT_EQ(highest, c.highest);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, SpecialPlacement,
    testing::Values(PlacementCase{"ElevenAfterOneToFiveSwipes", 11, 1, 5},
                    PlacementCase{"SevenAlwaysAfterTheFirstSwipe", 7, 1, 1},
                    // The range is empty: the fight ends with the special.
                    PlacementCase{"SixEndsWithTheSpecial", 6, 1, 1},
                    // Its ends cross: only a special first still fits.
                    PlacementCase{"FiveOpensWithTheSpecial", 5, 0, 0},
                    PlacementCase{"FourIsTooShortForIt", 4, -1, -1},
                    PlacementCase{"NoneIsTooShortForIt", 0, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The order of a fight ---------------------------------------------------

struct FightCase {
  const char* name;
  int32_t attacks;
  // Swipes of each attack in turn: 5 is the special.
  std::vector<int32_t> swipes;
};

class FightOrder : public testing::TestWithParam<FightCase> {};

// However the special is placed, it comes once, and every swipe is credited
// to the hero exactly once, the special's too, though the chimera has backed
// away for them.
TEST_P(FightOrder, TheSpecialComesOnceAndEverySwipeIsCreditedOnce) {
  const FightCase& c = GetParam();
  ChimeraFight fight(c.attacks, {}, HitOnlyOnce);
  fight.StepToFight();
  std::vector<int32_t> swipes;
  for (size_t i = 0; i < c.swipes.size(); ++i) {
    swipes.push_back(fight.StepThroughAttack());
    SCOPED_TRACE("attack " + std::to_string(i + 1));
    EXPECT_EQ(fight.gm->obstaclesSpawned, fight.chimera->AttacksDone());
    EXPECT_EQ(fight.gm->obstaclesPast, fight.chimera->AttacksDone());
  }
  EXPECT_EQ(swipes, c.swipes);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, FightOrder,
    testing::Values(FightCase{"SevenSpecialSecond", 7, {1, 5, 1, 1, 1}},
                    FightCase{"SixSpecialSecondAndLast", 6, {1, 5, 1, 1}},
                    FightCase{"FiveSpecialFirst", 5, {5, 1, 1}},
                    FightCase{"FourNoSpecial", 4, {1, 1, 1, 1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The ordinary attack ----------------------------------------------------

// How long the chimera took to vanish, and the fade sound it made.
struct Vanishing {
  int frames = 0;
  bool slowSound = false;
};

Vanishing StepUntilVanished(ChimeraFight& fight) {
  const int slowBefore = fight.rig.sounds.Count(Sound::SOUND_FX_CHIMERA_FADE_OUT_SLOW);
  fight.StepUntil([&] { return fight.chimera->Attacking(); });
  Vanishing v;
  while (fight.BodyAlpha() > 0 && v.frames < 600) {
    fight.Step();
    ++v.frames;
  }
  v.slowSound = fight.rig.sounds.Count(Sound::SOUND_FX_CHIMERA_FADE_OUT_SLOW) > slowBefore;
  fight.StepUntil([&] { return !fight.chimera->Attacking(); });
  return v;
}

TEST(ChimeraAttack, TheFirstFadeIsSlowAndEveryFadeSoundsAsLongAsItLasts) {
  ChimeraFight fight(4, {}, HitOnlyOnce);
  fight.StepToFight();
  const int slow = static_cast<int>(fight.chimera->fadeTimeSlow * kFramesPerSecond);
  const int fast = static_cast<int>(fight.chimera->fadeTimeFast * kFramesPerSecond);
  const Vanishing first = StepUntilVanished(fight);
  EXPECT_NEAR(first.frames, slow, 1);
  EXPECT_TRUE(first.slowSound);
  int fastOnes = 0;
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE("attack " + std::to_string(i + 2));
    const Vanishing v = StepUntilVanished(fight);
    EXPECT_NEAR(v.frames, v.slowSound ? slow : fast, 1);
    fastOnes += v.slowSound ? 0 : 1;
  }
  EXPECT_GT(fastOnes, 0) << "after the first, most attacks fade fast";
  EXPECT_EQ(fight.rig.sounds.Count(Sound::SOUND_FX_CHIMERA_FADE_OUT_FAST), fastOnes);
}

struct StrikeCase {
  const char* name;
  bool dodges;
  int32_t healthAfter;
};

class StrikeOnTheHero : public testing::TestWithParam<StrikeCase> {};

// The swipe falls where the hero was when the chimera had vanished. Hit or
// not, the swipe counts as passed once it is over.
TEST_P(StrikeOnTheHero, HurtsHimWhereHeWasAndIsCreditedAllTheSame) {
  const StrikeCase& c = GetParam();
  ChimeraFight fight(11);
  fight.StepToFight();
  fight.StepUntil([&] { return fight.chimera->Attacking() && fight.BodyAlpha() <= 0; });
  // It takes his height once its fade is over, a frame or two after it
  // looks gone, and strikes 0.18 s later: move him in between.
  const eng::Vec3 struck = fight.hero->transform().position();
  fight.Step(5);
  if (c.dodges) fight.hero->transform().SetPosition(struck + eng::Vec3{0, 2, 0});
  ASSERT_TRUE(fight.StepUntil([&] { return fight.swipeHurts->enabled(); }));
  EXPECT_NEAR(fight.swipe->transform().position().y, struck.y, 1e-4f);
  EXPECT_EQ(fight.gm->obstaclesPast, 0) << "credited before the swipe is over";

  ASSERT_TRUE(fight.StepUntil([&] { return !fight.swipeHurts->enabled(); }));
  EXPECT_EQ(fight.hero->healthCurrent, c.healthAfter);
  EXPECT_EQ(fight.rig.sounds.Count(Sound::SOUND_FX_ORVANE_HIT), 3 - c.healthAfter);
  EXPECT_LT(fight.swipe->transform().position().y, kPlayfieldBottom);
  fight.Step(2);
  EXPECT_EQ(fight.gm->obstaclesPast, 1);
  EXPECT_FALSE(fight.swipeScores->enabled()) << "the hero switches the zone off as it counts";
}

INSTANTIATE_TEST_SUITE_P(Hero, StrikeOnTheHero,
                         testing::Values(StrikeCase{"StaysAndIsHurt", false, 2},
                                         StrikeCase{"DodgesAndIsNot", true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The special attack -----------------------------------------------------

struct SpecialCase {
  const char* name;
  float specialAttackDuration;
  // Frames from one special swipe's start to the next, and how long each
  // hurts.
  int gapFrames;
  int liveFrames;
};

class SpecialSwipes : public testing::TestWithParam<SpecialCase> {};

// The swipes fall alternately above the hero and at his height. Each holds
// before it fades, so one of no fade still lasts its hold, and the next
// waits for it: the one swipe object is never in two places at once.
TEST_P(SpecialSwipes, AlternateAboveAndAtTheHeroOneAtATime) {
  const SpecialCase& c = GetParam();
  ChimeraFight fight(
      6, [&](ChimeraScript& ch) { ch.specialAttackDuration = c.specialAttackDuration; },
      HitOnlyOnce);
  fight.StepToFight();
  ASSERT_EQ(fight.StepThroughAttack(), 1);
  ASSERT_TRUE(fight.StepUntil([&] { return fight.chimera->Attacking(); }));

  struct Seen {
    int start;
    int end = -1;
    float y;
  };
  std::vector<Seen> swipes;
  for (int frame = 0; fight.chimera->Attacking() && frame < 600; ++frame) {
    fight.Step();
    const bool live = fight.swipeHurts->enabled();
    if (live && (swipes.empty() || swipes.back().end >= 0))
      swipes.push_back({frame, -1, fight.swipe->transform().position().y});
    else if (!live && !swipes.empty() && swipes.back().end < 0)
      swipes.back().end = frame;
    ASSERT_FALSE(std::isnan(fight.BodyAlpha()));
  }
  const float heroY = ChimeraFight::kHeroPosition.y;
  const float delta = fight.chimera->specialAttackDelta + fight.rig.renderer->bounds().size.y;
  ASSERT_EQ(swipes.size(), 5u);
  for (size_t i = 0; i < swipes.size(); ++i) {
    SCOPED_TRACE("swipe " + std::to_string(i + 1));
    EXPECT_NEAR(swipes[i].y, i % 2 == 0 ? heroY + delta : heroY, 1e-4f);
    EXPECT_EQ(swipes[i].end - swipes[i].start, c.liveFrames);
    if (i > 0) {
      EXPECT_EQ(swipes[i].start - swipes[i - 1].start, c.gapFrames);
    }
  }
  EXPECT_LT(fight.swipe->transform().position().y, kPlayfieldBottom);
  EXPECT_EQ(fight.gm->obstaclesPast, 6);
}

INSTANTIATE_TEST_SUITE_P(Durations, SpecialSwipes,
                         testing::Values(SpecialCase{"QuarterSecond", 0.25f, 18, 16},
                                         SpecialCase{"NoFade", 0.0f, 12, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChimeraAttack, ASpecialBacksAwayFirstAndEndsWhereItBegan) {
  ChimeraFight fight(6, {}, HitOnlyOnce);
  fight.StepToFight();
  fight.StepThroughAttack();
  fight.StepUntil([&] { return fight.chimera->Attacking(); });
  // Its first step back came in the frame the attack began.
  const eng::Vec3 spot = fight.rig.scene.FindWithTag("PhoenixEnter")->transform().position();
  const eng::Vec3 begun{spot.x, fight.Position().y, 0};
  fight.StepUntil([&] { return fight.swipeHurts->enabled(); });
  EXPECT_NEAR(fight.Position().x, begun.x + fight.chimera->specialMoveBackAmount, 1e-4f);
  fight.StepUntil([&] { return !fight.chimera->Attacking(); });
  EXPECT_NEAR(fight.Position().x, begun.x, 1e-4f);
  EXPECT_NEAR(fight.Position().y, begun.y, 1e-4f);
  EXPECT_EQ(fight.BodyAlpha(), fight.chimera->spriteRendererWings->color.a);
  EXPECT_EQ(fight.BodyAlpha(), 1);
}

// --- Fades of no length -----------------------------------------------------

class NoFade : public testing::TestWithParam<const char*> {};

// A fade of no length is over at once: the chimera is gone in the attack's
// first frame instead of dividing by zero.
TEST_P(NoFade, VanishesAtOnceAndStillStrikes) {
  const std::string which = GetParam();
  ChimeraFight fight(4, [&](ChimeraScript& ch) {
    ch.fadeTimeSlow = 0;
    if (which == "BothFades") ch.fadeTimeFast = 0;
  });
  fight.StepToFight();
  fight.StepUntil([&] { return fight.chimera->Attacking(); });
  EXPECT_EQ(fight.BodyAlpha(), 0);
  EXPECT_EQ(fight.StepThroughAttack(), 1);
  fight.Step(2);
  EXPECT_EQ(fight.gm->obstaclesPast, 1);
  EXPECT_EQ(fight.BodyAlpha(), 1);
}

INSTANTIATE_TEST_SUITE_P(Fades, NoFade, testing::Values("SlowFade", "BothFades"), ParamName);

// Ends given the wrong way round still bound the pause between attacks.
TEST(ChimeraAttack, ItsPausesKeepWithinSwappedEnds) {
  ChimeraFight fight(
      4,
      [](ChimeraScript& ch) {
        ch.nextAttackMin = 1.0f;
        ch.nextAttackMax = 0.5f;
      },
      HitOnlyOnce);
  fight.StepToFight();
  fight.StepThroughAttack();
  for (int i = 0; i < 5; ++i) {
    int pause = 0;
    while (!fight.chimera->Attacking() && pause < 600) {
      fight.Step();
      ++pause;
    }
    SCOPED_TRACE("pause " + std::to_string(i + 1));
    EXPECT_GE(pause, 0.5 * kFramesPerSecond);
    EXPECT_LE(pause, 1.0 * kFramesPerSecond + 2);
    fight.StepUntil([&] { return !fight.chimera->Attacking(); });
  }
}

// --- The end of the run -----------------------------------------------------

TEST(ChimeraAttack, GameOverDuringAnAttackLetsItFinishAndStartsNoOther) {
  ChimeraFight fight(11);
  fight.StepToFight();
  fight.StepUntil([&] { return fight.chimera->Attacking(); });
  fight.gm->gameOver = true;
  fight.StepUntil([&] { return !fight.chimera->Attacking(); });
  EXPECT_EQ(fight.chimera->AttacksDone(), 1);
  EXPECT_EQ(fight.BodyAlpha(), 1);

  float lowest = fight.Position().y, highest = lowest;
  for (int i = 0; i < 10 * kFramesPerSecond; ++i) {
    fight.Step();
    EXPECT_FALSE(fight.chimera->Attacking());
    lowest = std::min(lowest, fight.Position().y);
    highest = std::max(highest, fight.Position().y);
  }
  EXPECT_GT(highest - lowest, fight.chimera->floatScalar) << "it hovers on";
}

// --- Flights, and the run manager's part ------------------------------------

TEST(ChimeraFlight, ArrivesAtTheSpotAndBobsAboutItsOwnHeightWithoutAJump) {
  ChimeraFight fight(11);
  const eng::Vec3 made = fight.Position();
  const eng::Vec3 spot = fight.rig.scene.FindWithTag("PhoenixEnter")->transform().position();
  const int flight = static_cast<int>(fight.chimera->enterDuration * kFramesPerSecond);
  fight.Step(flight);  // its first frame starts the flight
  EXPECT_EQ(fight.chimera->phoenixState, ChimeraState::ENTER_RUN);
  fight.Step();
  EXPECT_EQ(fight.chimera->phoenixState, ChimeraState::FIGHTING);
  EXPECT_NEAR(fight.Position().x, spot.x, 1e-4f);
  EXPECT_NEAR(fight.Position().y, spot.y, 1e-4f);
  EXPECT_NEAR(made.y, spot.y, 1e-4f) << "the bob is centred on the height it was made at";
  float previous = fight.Position().y;
  for (int i = 0; i < 30; ++i) {
    fight.Step();
    EXPECT_LT(std::abs(fight.Position().y - previous), 0.05f);
    previous = fight.Position().y;
  }
}

class SentAway : public testing::TestWithParam<const char*> {};

// The run manager sends the chimera off through its stage row, and reads its
// state there for the report.
TEST_P(SentAway, FliesFromWhereItIsToTheExitAndIsGone) {
  const std::string when = GetParam();
  ChimeraFight fight(11);
  const StageTypeRules& row = RulesOf(GameManager::StageType::CHIMERA);
  if (when == "WhileFlyingIn")
    fight.Step(20);
  else
    fight.StepToFight();
  EXPECT_EQ(row.status(fight.chimera->gameObject()).state,
            when == "WhileFlyingIn" ? "ENTER_RUN" : "FIGHTING");
  const eng::Vec3 from = fight.Position();
  row.orderExit(fight.chimera->gameObject());
  fight.Step();
  EXPECT_EQ(row.status(fight.chimera->gameObject()).state, "EXIT_RUN");
  EXPECT_EQ(fight.Position(), from);

  const eng::Vec3 exit = fight.rig.scene.FindWithTag("PhoenixExit")->transform().position();
  const int flight = static_cast<int>(fight.chimera->enterDuration * kFramesPerSecond);
  fight.Step(flight - 1);
  ASSERT_NE(fight.rig.scene.FindWithTag("Chimera"), nullptr);
  EXPECT_LT((fight.Position() - exit).Length(), 0.3f);
  fight.Step();
  EXPECT_EQ(fight.rig.scene.FindWithTag("Chimera"), nullptr);
  EXPECT_EQ(fight.rig.scene.FindWithTag("ChimeraSwipe"), nullptr);
}

// Two chimera stages in a row: the new chimera comes while the old one is
// still flying out, and strikes with its own swipe, not the old one's.
TEST(ChimeraFlight, ANewChimeraStrikesWithItsOwnSwipeWhileTheOldOneLeaves) {
  ChimeraFight fight(11);
  fight.StepToFight();
  RulesOf(GameManager::StageType::CHIMERA).orderExit(fight.chimera->gameObject());
  const eng::Template& made = *fight.rig.scene.FindTemplate("Chimera");
  eng::GameObject* next = fight.rig.scene.Instantiate(made, made.position, made.rotation);
  const ChimeraScript& newcomer = *next->GetComponent<ChimeraScript>();
  eng::GameObject* ownSwipe = next->FindChild("ChimeraSwipe");
  const eng::Vec3 ownRest = ownSwipe->transform().position();
  ASSERT_TRUE(fight.StepUntil([&] { return newcomer.AttacksDone() == 1; }, 600));
  ASSERT_EQ(fight.rig.scene.FindWithTag("Chimera"), next) << "the old one is gone by now";
  EXPECT_NE(ownSwipe->transform().position(), ownRest);
  EXPECT_NEAR(ownSwipe->transform().position().y, ChimeraFight::kHeroPosition.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(When, SentAway, testing::Values("WhileFlyingIn", "WhileHovering"),
                         ParamName);

}  // namespace
}  // namespace Orvane
