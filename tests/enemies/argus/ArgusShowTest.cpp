// Argus's opening show and his main phase, on his real template.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "enemies/argus/ArgusScene.h"

namespace Orvane::argustest {
namespace {

using Sound = SoundManager::SoundId;
using nlohmann::json;

// A short show whose opening volley is long over before the eyes split.
const json kQuickShow = {{"enterDuration", 0.2},          {"pushEyeballsOutDuration", 0.2},
                         {"bringEyesInDuration", 2.0},    {"separatePauseDuration", 0.2},
                         {"separateDuration", 0.2},       {"nextAttackTimeMin", 0.0},
                         {"nextAttackTimeMax", 0.0}};

// Counts the eyes in any state but WAIT, so an eye that is still opening or already shutting
// counts as well as one that fires.
int Attacking(const ArgusScene& s) {
  int n = 0;
  for (const ArgusEyeScript* eye : s.eyes) n += eye->State() != ArgusEyeState::WAIT;
  return n;
}

// --- The first volley -------------------------------------------------------

struct VolleyCase {
  const char* name;
  float bringEyesInDuration;
  float enterDuration;
};

// The volley's start hangs on the bring-in alone, so the entry's length is varied separately to
// show that it has no effect.
class FirstVolley : public ::testing::TestWithParam<VolleyCase> {};

TEST_P(FirstVolley, AllThreeFireATenthIntoTheBringInHeardOnceAndCreditNothing) {
  const VolleyCase& c = GetParam();
  ArgusScene s;
  s.Spawn(5, {{"bringEyesInDuration", c.bringEyesInDuration}, {"enterDuration", c.enterDuration}});
  ASSERT_TRUE(s.StepUntil(ArgusState::BRING_IN_RUN));
  // StepUntil returns after the frame that entered the state, so the bring-in began one frame
  // before now.
  const double bringInStart = s.scene.Now() - eng::Scene::kFrameSeconds;
  while (Attacking(s) == 0) s.Step();
  EXPECT_EQ(Attacking(s), 3) << "the eyes fire together";
  // For a bring-in of 5 seconds the volley is due after 0.5, and for one of 2 seconds after 0.2.
  // The tolerance is one and a half frames.
  EXPECT_NEAR(s.scene.Now() - bringInStart, 0.1 * c.bringEyesInDuration, 1.5 / 60);

  std::array<int, 3> laserFrames{};
  while (Attacking(s) > 0) {
    s.Step();
    // Adds one for each frame a laser is on, so 60 frames counted mean one second of beam.
    for (size_t i = 0; i < 3; ++i) laserFrames[i] += s.lasers[i]->activeSelf();
  }
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(laserFrames[i] / 60.0, s.eyes[i]->laserDurationMin, 1.5 / 60) << "eye " << i;
    // The opening volley takes the shortest duration instead of a drawn one, which keeps the three
    // beams the same length in time.
    EXPECT_FLOAT_EQ(s.eyes[i]->laserDuration, s.eyes[i]->laserDurationMin);
  }
  EXPECT_EQ(s.sounds.Count(Sound::SOUND_FX_ARGUS_LASER_LOOP), 1) << "eye 0 alone sounds the volley";
  // The volley does not count towards the stage's five lasers, so no obstacle may be credited for
  // it.
  EXPECT_EQ(s.gm->obstaclesPast, 0);
}

INSTANTIATE_TEST_SUITE_P(Argus, FirstVolley,
                         ::testing::Values(VolleyCase{"EntryStillFlying", 5.0f, 2.0f},
                                           VolleyCase{"EntryAlreadyOver", 5.0f, 0.2f},
                                           VolleyCase{"ShortBringIn", 2.0f, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The run ending during the show ------------------------------------------

struct RunEndsCase {
  const char* name;
  ArgusState when;
};

// The run is ended in three different parts of the show, and the outcome must be the same for
// each.
class RunEndsDuringShow : public ::testing::TestWithParam<RunEndsCase> {};

TEST_P(RunEndsDuringShow, ArgusWaitsAfterThePauseWithNoMusicAndNoSplit) {
  ArgusScene s;
  s.Spawn(5, kQuickShow);
  ASSERT_TRUE(s.StepUntil(GetParam().when));
  s.gm->gameOver = true;
  ASSERT_TRUE(s.StepUntil(ArgusState::PAUSE_CLEANUP));
  // Ten more seconds, far longer than the quick show's split would take, so a late start of the
  // music or the split would be seen.
  s.Step(600);
  EXPECT_EQ(s.argus->argusState, ArgusState::PAUSE_CLEANUP);
  EXPECT_EQ(s.sounds.Count(Sound::MUSIC_BOSS_LOOP), 0);
  // Eye 0 stays at the spot even when the eyes do split, so only eyes 1 and 2 can tell.
  for (size_t i = 1; i < 3; ++i) {
    const eng::Vec3 at = s.eyes[i]->transform().position();
    EXPECT_NEAR(at.x, ArgusScene::kSpot.x, 1e-3) << "eye " << i;
    EXPECT_NEAR(at.y, ArgusScene::kSpot.y, 1e-3) << "eye " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Argus, RunEndsDuringShow,
                         ::testing::Values(RunEndsCase{"DuringThePushOut", ArgusState::PUSH_OUT_RUN},
                                           RunEndsCase{"DuringTheBringIn", ArgusState::BRING_IN_RUN},
                                           RunEndsCase{"DuringThePause", ArgusState::PAUSE_RUN}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArgusShow, AfterThePauseTheMusicStartsAndTheEyesSplitUpAndDown) {
  ArgusScene s;
  s.Spawn(5, kQuickShow);
  ASSERT_TRUE(s.StepUntil(ArgusState::MAIN_ATTACK_STATE_INIT));
  EXPECT_TRUE(SoundManager::IsSoundPlaying(Sound::MUSIC_BOSS_LOOP));
  const float d = 3.3f;  // the template's split
  // Stops here if the template's distance changes, since the heights below are worked out from it:
  // 0.4 for eye 0, 3.7 for eye 1 and -2.9 for eye 2.
  ASSERT_FLOAT_EQ(s.argus->finalDistanceOfEyeball, d);
  const std::array<float, 3> expectedY{ArgusScene::kSpot.y, ArgusScene::kSpot.y + d,
                                       ArgusScene::kSpot.y - d};
  for (size_t i = 0; i < 3; ++i) {
    const eng::Vec3 at = s.eyes[i]->transform().position();
    EXPECT_NEAR(at.x, ArgusScene::kSpot.x, 1e-3) << "eye " << i;
    EXPECT_NEAR(at.y, expectedY[i], 1e-3) << "eye " << i;
    EXPECT_NEAR(s.eyes[i]->transform().rotation(), 0, 1e-3) << "eyes stay upright";
  }
}

// --- The main phase: one credit per laser, whatever the count ---------------

struct CountCase {
  const char* name;
  int32_t lasers;
  json tuning;
};

class MainPhase : public ::testing::TestWithParam<CountCase> {};

// Every attack ordered is a laser that ends and credits one obstacle, and
// the stage's count is reached and never passed.
TEST_P(MainPhase, EveryLaserIsCreditedOnceAndTheCountIsReached) {
  const CountCase& c = GetParam();
  // Which eye fires and how long it waits are drawn at random, so several seeds are tried.
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    ArgusScene s(seed);
    json tuning = kQuickShow;
    // The case's values come last and win over the quick show's, as when the twelve-laser case
    // replaces the zero waiting times by 1.0 and 1.5.
    tuning.update(c.tuning);
    s.Spawn(c.lasers, tuning);
    // Counting starts only in the main phase, so the opening volley's three lasers are not among
    // those that end below.
    ASSERT_TRUE(s.StepUntil(ArgusState::MAIN_ATTACK_STATE_RUN));
    int mostAtOnce = 0, lasersEnded = 0;
    std::array<bool, 3> wasOn{};
    // Eighty seconds, which leaves time after the last laser for one too many to appear.
    for (int frame = 0; frame < 60 * 80; ++frame) {
      s.Step();
      int busy = 0;
      for (size_t i = 0; i < 3; ++i) {
        busy += s.eyes[i]->attacking;
        const bool on = s.lasers[i]->activeSelf();
        // Counts a laser in the frame it goes from on to off. One that stays on, or stays off,
        // adds nothing.
        lasersEnded += wasOn[i] && !on;
        wasOn[i] = on;
      }
      mostAtOnce = std::max(mostAtOnce, busy);
    }
    // Lasers ordered, beams ended and obstacles credited are counted separately. A lost beam or a
    // double credit would make one of them differ.
    EXPECT_EQ(s.argus->LasersSpawned(), c.lasers);
    EXPECT_EQ(lasersEnded, c.lasers);
    EXPECT_EQ(s.gm->obstaclesPast, c.lasers);
    if (c.lasers == 0) {
      EXPECT_EQ(mostAtOnce, 0) << "an eye attacked in the main phase";
    }
    // Reaching the count does not send Argus away by itself; he stays in this state until he is
    // told to go.
    EXPECT_EQ(s.argus->argusState, ArgusState::MAIN_ATTACK_STATE_RUN);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Argus, MainPhase,
    ::testing::Values(CountCase{"NoLasers", 0, json::object()},
                      CountCase{"OneLaser", 1, json::object()},
                      CountCase{"TwelveAtTheTemplatesPace", 12,
                                {{"nextAttackTimeMin", 1.0}, {"nextAttackTimeMax", 1.5}}},
                      // Orders as fast as the turn-taking allows keep every
                      // eye busy at times.
                      CountCase{"ThirtyAsFastAsAllowed", 30, json::object()}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The hand-over from a busy eye -------------------------------------------

struct BusyCase {
  const char* name;
  std::array<bool, 3> busy;
};

class BusyEyes : public ::testing::TestWithParam<BusyCase> {};

// Whichever eye the draw picks, a busy one is never told to attack again
// (that would start it over and lose its laser); with all busy none is.
TEST_P(BusyEyes, TheOrderGoesToAFreeEyeOrWaits) {
  const BusyCase& c = GetParam();
  const bool anyFree = !(c.busy[0] && c.busy[1] && c.busy[2]);
  // Twelve seeds let the draw start from different eyes, including busy ones that it has to pass
  // over.
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    ArgusScene s(seed);
    s.Spawn(5, kQuickShow);
    ASSERT_TRUE(s.StepUntil(ArgusState::MAIN_ATTACK_STATE_INIT));
    ASSERT_EQ(Attacking(s), 0);
    // Only the flag is set and the eye itself stays in WAIT. A state other than WAIT afterwards
    // therefore means that an order reached it.
    for (size_t i = 0; i < 3; ++i) s.eyes[i]->attacking = c.busy[i];
    // The quick show has no waiting time between attacks, so an order is due at once. Two frames
    // are enough for one and must not bring a second.
    s.Step(2);
    int ordered = 0;
    for (size_t i = 0; i < 3; ++i) {
      const bool told = s.eyes[i]->State() != ArgusEyeState::WAIT;
      ordered += told;
      EXPECT_FALSE(told && c.busy[i]) << "busy eye " << i << " was told to attack";
    }
    EXPECT_EQ(ordered, anyFree ? 1 : 0);
    EXPECT_EQ(s.argus->LasersSpawned(), anyFree ? 1 : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Argus, BusyEyes,
                         ::testing::Values(BusyCase{"NoneBusy", {false, false, false}},
                                           BusyCase{"EyeZeroBusy", {true, false, false}},
                                           BusyCase{"EyesZeroAndOneBusy", {true, true, false}},
                                           BusyCase{"EyesOneAndTwoBusy", {false, true, true}},
                                           BusyCase{"EyesTwoAndZeroBusy", {true, false, true}},
                                           BusyCase{"AllBusy", {true, true, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Leaving --------------------------------------------------------------------

enum class OrderedWhile { BeforeTheVolley, TheVolleyFires, AnEyeShuts, AnEyeFires };

struct LeaveCase {
  const char* name;
  OrderedWhile when;
};

class Leaving : public ::testing::TestWithParam<LeaveCase> {};

// Tells whether the moment at which Argus is to be sent away has come. The two eye cases count
// only in the main phase, because the eyes also blink and fire during the opening volley.
bool Reached(const ArgusScene& s, OrderedWhile when) {
  const ArgusState state = s.argus->argusState;
  switch (when) {
    case OrderedWhile::BeforeTheVolley:
      return state == ArgusState::BRING_IN_RUN;
    case OrderedWhile::TheVolleyFires:
      return s.lasers[0]->activeSelf();
    case OrderedWhile::AnEyeShuts:
    case OrderedWhile::AnEyeFires:
      if (state != ArgusState::MAIN_ATTACK_STATE_RUN) return false;
      for (const ArgusEyeScript* eye : s.eyes) {
        const ArgusEyeState e = eye->State();
        // One loop serves both cases: the wanted moment picks which eye state to look for, and any
        // one eye in it is enough.
        if (when == OrderedWhile::AnEyeShuts ? e == ArgusEyeState::BLINK_RUN
                                             : e == ArgusEyeState::LASER_RUN)
          return true;
      }
      return false;
  }
  return false;
}

// Told to go, Argus fades for half a second and removes himself: a laser on
// by then keeps on until he goes and takes its hum with it; a volley not yet
// fired never fires; nothing is credited for a laser cut short.
TEST_P(Leaving, ArgusFadesOutAndTakesHisBeamsAndTheirHumWithHim) {
  const LeaveCase& c = GetParam();
  ArgusScene s;
  json tuning = kQuickShow;
  // The volley is then due 0.3 seconds into the bring-in, which is inside the half-second fade. If
  // leaving did not cancel it, it would fire while Argus is still there to be watched.
  tuning["bringEyesInDuration"] = 3.0;
  tuning["nextAttackTimeMin"] = 0.3;
  tuning["nextAttackTimeMax"] = 0.3;
  s.Spawn(5, tuning);
  // Longer than the fade.
  for (ArgusEyeScript* eye : s.eyes) eye->laserDurationMin = eye->laserDurationMax = 2.0f;
  // Stepped by hand because the moment may depend on a laser or an eye, which the scene's
  // StepUntil cannot look for.
  for (int i = 0; i < 3000 && !Reached(s, c.when); ++i) s.Step();
  ASSERT_TRUE(Reached(s, c.when));
  // Credits, hums and lit lasers are noted before the order to go, so that only what happens after
  // it is judged.
  const int credited = s.gm->obstaclesPast;
  const int hums = s.sounds.Count(Sound::SOUND_FX_ARGUS_LASER_LOOP);
  std::array<bool, 3> wasOn{};
  for (size_t i = 0; i < 3; ++i) wasOn[i] = s.lasers[i]->activeSelf();
  // Writing this state is the order to leave, whatever Argus is doing at the time.
  s.argus->argusState = ArgusState::MAIN_ATTACK_STATE_CLEANUP;

  int frames = 0;
  const bool beforeTheVolley = c.when == OrderedWhile::BeforeTheVolley;
  // Gone() is checked before the lasers are read, since their pointers are no longer valid once
  // Argus has removed himself.
  for (; frames < 60 && !s.Gone(); ++frames) {
    for (size_t i = 0; i < 3; ++i) {
      const bool on = s.lasers[i]->activeSelf();
      // A laser that was on must still be on; one that was off is not judged by this line.
      EXPECT_TRUE(on || !wasOn[i]) << "laser " << i << " went out early";
      EXPECT_FALSE(on && beforeTheVolley) << "laser " << i << " came on";
    }
    EXPECT_FALSE(beforeTheVolley && Attacking(s) > 0) << "the volley began";
    s.Step();
  }
  EXPECT_TRUE(s.Gone());
  EXPECT_NEAR(frames / 60.0, 0.5, 4.0 / 60);
  // Two more seconds, the full length of a laser here, so a hum or a credit that outlived Argus
  // would come to light.
  s.Step(120);
  EXPECT_FALSE(SoundManager::IsSoundPlaying(Sound::SOUND_FX_ARGUS_LASER_LOOP));
  if (beforeTheVolley) {
    EXPECT_EQ(s.sounds.Count(Sound::SOUND_FX_ARGUS_LASER_LOOP), hums) << "the volley fired";
  }
  EXPECT_EQ(s.gm->obstaclesPast, credited);
}

INSTANTIATE_TEST_SUITE_P(
    Argus, Leaving,
    ::testing::Values(LeaveCase{"BeforeTheOpeningVolley", OrderedWhile::BeforeTheVolley},
                      LeaveCase{"WhileTheOpeningVolleyFires", OrderedWhile::TheVolleyFires},
                      LeaveCase{"WhileAnEyeShuts", OrderedWhile::AnEyeShuts},
                      LeaveCase{"WhileAnEyeFires", OrderedWhile::AnEyeFires}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArgusLeaving, EveryEyeEndsInEyeZerosColourSeeThroughAndTheBodyWithThem) {
  ArgusScene s;
  s.Spawn(5, kQuickShow);
  // The three eyes get different colours and one starts half transparent, so ending alike cannot
  // be a coincidence. The body's colour differs from all of them, to show that it keeps its own
  // and loses only its alpha.
  s.RendererOf(0).color = {0.9f, 0.4f, 0.2f, 1};
  s.RendererOf(1).color = {0.1f, 0.2f, 0.3f, 0.5f};
  s.RendererOf(2).color = {1, 1, 1, 1};
  eng::SpriteRenderer& body = *s.argus->bodyRenderer;
  body.color = {0.7f, 0.8f, 0.9f, 1};
  ASSERT_TRUE(s.StepUntil(ArgusState::BRING_IN_RUN));
  s.argus->argusState = ArgusState::MAIN_ATTACK_STATE_CLEANUP;
  // Here the fade is complete but Argus still exists, so the renderers can be read. The next step
  // removes him, and `body` must not be used after it.
  ASSERT_TRUE(s.StepUntil(ArgusState::FADE_EYES_CLEANUP));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(s.RendererOf(i).color, (eng::Color{0.9f, 0.4f, 0.2f, 0})) << "eye " << i;
  EXPECT_EQ(body.color, (eng::Color{0.7f, 0.8f, 0.9f, 0}));
  s.Step();
  EXPECT_TRUE(s.Gone());
}

}  // namespace
}  // namespace Orvane::argustest
