/*
 * Steps a Medusa through her entry, gazes, spin and charge one frame at a time and checks her
 * height, beam scale, state, and the run manager's and sound counters. A test adds her to a
 * MedusaTestScene, steps until a state or condition is reached, then moves the hero or ends the
 * run and looks at the frames that follow. Her pauses are fixed, so results can be stated as frame
 * counts.
 */
#include "enemies/medusa/MedusaScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "enemies/medusa/MedusaTestScene.h"

namespace Orvane {
namespace {

using Sound = SoundManager::SoundId;
using S = MedusaTestScene;

constexpr double kFrame = 1.0 / 60.0;

void ExpectNear(eng::Vec3 actual, eng::Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Returns the answer instead of recording a failure, so it can serve as a loop condition while the
// beam is still growing.
bool Near(eng::Vec3 a, eng::Vec3 b, float tolerance = 1e-4f) {
  return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance &&
         std::abs(a.z - b.z) <= tolerance;
}

// Equal ends leave no random pause, and 100 s puts her first gaze far beyond the frames in which
// the tracking tests watch her; a gaze would hold her height.
void NoAttackForAges(MedusaScript& m) { m.nextAttackMin = m.nextAttackMax = 100; }

// ---------------------------------------------------------------------------
// How many gazes a stage count makes, and that the charge always follows.

struct CountCase {
  const char* name;
  int32_t count;
  int32_t gazes;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing case
// instead of the struct's bytes.
void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

class MedusaFightCount : public testing::TestWithParam<CountCase> {};

// Notes the frames on which a gaze ends and the exit begins, then compares totals once she is
// gone. A count of 4 means three gazes and the charge; 0 and 1 both mean no gaze, yet the charge
// still comes, so one obstacle is expected even for 0.
TEST_P(MedusaFightCount, GazesThenTheChargeMakeTheCountAndSheLeavesBySelf) {
  const CountCase& c = GetParam();
  S s;
  s.AddMedusa(c.count);
  s.Step();  // she starts
  const double firstAttackTime = s.Now() + S::kAttackPause;
  int frame = 0, lastGazeEnd = -1, exitFrame = -1;
  double exitTime = 0;
  int32_t gazes = 0;
  bool wasAttacking = false;
  while (s.Medusa() && frame < 3000) {
    s.Step();
    ++frame;
    // The step may have removed her, so the loop condition's check no longer covers the
    // dereference below.
    if (!s.Medusa()) break;
    const MedusaScript& m = *s.Medusa();
    gazes = std::max(gazes, m.AttacksDone());
    // A gaze ends on the first idle frame after an attacking one; later gazes overwrite the value,
    // leaving the last.
    if (wasAttacking && !m.Attacking()) lastGazeEnd = frame;
    wasAttacking = m.Attacking();
    if (exitFrame < 0 && m.state == MedusaState::EXIT_INIT) {
      exitFrame = frame;
      exitTime = s.Now();
    }
  }
  ASSERT_EQ(s.Medusa(), nullptr) << "she never left the sky";
  EXPECT_EQ(gazes, c.gazes);
  // One obstacle per gaze and one for the charge; each gaze is credited as
  // it ends (the charge is credited by the scene's trailing score band).
  EXPECT_EQ(s.rig.gm->obstaclesSpawned, c.gazes + 1);
  EXPECT_EQ(s.rig.gm->obstaclesPast, c.gazes);
  EXPECT_EQ(s.rig.sounds.Count(Sound::SOUND_FX_MEDUSA_ATTACK), c.gazes);
  EXPECT_EQ(s.rig.sounds.Count(Sound::SOUND_FX_MEDUSA_FINAL_SPIN), 1);
  EXPECT_EQ(s.rig.sounds.Count(Sound::SOUND_FX_MEDUSA_FINAL_SPIN_ATTACK), 1);
  ASSERT_GT(exitFrame, 0);
  if (c.gazes == 0) {
    // Straight to the spin at the first attack time.
    EXPECT_GT(exitTime, firstAttackTime);
    // With the check above, this pins the exit to the first frame past the pause: 0.54 s is 32.4
    // frames, so it comes on the 33rd, at 0.55 s, and the frame before, at 0.533 s, was too early.
    EXPECT_LE(exitTime - kFrame, firstAttackTime + 1e-9);
  } else {
    EXPECT_EQ(exitFrame, lastGazeEnd + 1) << "the spin follows on the frame after the last gaze";
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, MedusaFightCount,
                         testing::Values(CountCase{"NoObstacles", 0, 0}, CountCase{"OnlyTheCharge", 1, 0},
                                         CountCase{"OneGaze", 2, 1}, CountCase{"ThreeGazes", 4, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Following the hero's height, a fixed step per frame.

struct TrackCase {
  const char* name;
  float heroAbove;   // the hero's height above hers
  float trackSpeed;  // per frame
  float firstStep;
};

void PrintTo(const TrackCase& c, std::ostream* out) { *out << c.name; }

class MedusaTracking : public testing::TestWithParam<TrackCase> {};

TEST_P(MedusaTracking, ClosesByTrackSpeedPerFrameAndSnapsWithinIt) {
  const TrackCase& c = GetParam();
  S s;
  s.AddMedusa(5, [&](MedusaScript& m) {
    NoAttackForAges(m);
    m.trackSpeed = c.trackSpeed;
  });
  ASSERT_TRUE(s.StepUntilState(MedusaState::FIGHTING));
  const eng::Vec3 start = s.Position();
  s.MoveHero({0, start.y + c.heroAbove, 0});
  s.Step();
  EXPECT_NEAR(s.Position().y - start.y, c.firstStep, 1e-5f);
  EXPECT_FLOAT_EQ(s.Position().x, S::kSpotX);
  // Once level she stays level: no overshoot, no swinging about him.
  s.Step(90);
  // The slowest case needs 25 frames for its gap of 1.0 at 0.04, so 90 more leave time to reveal
  // any swinging.
  EXPECT_NEAR(s.Position().y, start.y + c.heroAbove, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, MedusaTracking,
    testing::Values(TrackCase{"FarAboveClosesByTrackSpeed", 2.0f, 0.5f, 0.5f},
                    TrackCase{"FarBelowClosesByTrackSpeed", -2.0f, 0.5f, -0.5f},
                    TrackCase{"SlowTrackingTakesSmallSteps", 1.0f, 0.04f, 0.04f},
                    TrackCase{"WithinTrackSpeedSnaps", 0.3f, 0.5f, 0.3f},
                    TrackCase{"LevelStaysLevel", 0.0f, 0.5f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Her entry takes 0.25 s, or 15 frames, and the hero moves after 5, so a target height fixed at
// the start would leave her at 0 instead of -1.5.
TEST(MedusaScript, EntersToTheBossesSpotLevelWithTheHeroWhereverHeFlies) {
  S s;
  s.AddMedusa(3, NoAttackForAges);
  s.Step(5);
  s.MoveHero({0, -1.5f, 0});
  ASSERT_TRUE(s.StepUntilState(MedusaState::FIGHTING));
  ExpectNear(s.Position(), {S::kSpotX, -1.5f, 0});
}

// ---------------------------------------------------------------------------
// One gaze.

TEST(MedusaScript, HoldsHerHeightWhileSheGazesAndFollowsAgainAfter) {
  S s;
  s.AddMedusa(3);
  ASSERT_TRUE(s.StepUntil([&] { return s.Medusa()->Attacking(); }));
  const float held = s.Position().y;
  s.MoveHero({0, held + 2, 0});
  while (s.Medusa()->Attacking()) {
    EXPECT_FLOAT_EQ(s.Position().y, held);
    s.Step();
  }
  s.Step();
  // Rests on the trackSpeed she is built with, which neither this test nor AddMedusa sets: one
  // frame closes 0.5 of the 2-unit gap.
  EXPECT_NEAR(s.Position().y, held + 0.5f, 1e-5f) << "tracking resumes once the gaze is over";
}

// The scale goes from {0, 0.3, 1} to {1, 0.3, 1}, which lengthens the beam, then to {1, 1, 1},
// which thickens it. Each loop counts the frames of one half.
TEST(MedusaScript, TheBeamGrowsInTwoTimedStepsThenCollapsesAndTheHeroIsCredited) {
  S s;
  s.AddMedusa(3);
  ASSERT_TRUE(s.StepUntil([&] { return s.Medusa()->Attacking(); }));
  EXPECT_EQ(s.HeadFrame(), 1);
  // The beam waits for the snakes to rear, then grows from its rest scale.
  ASSERT_TRUE(s.StepUntil([&] { return s.BeamScale().x > 0; }));
  // 0.4 s halved is 0.2 s, or 12 frames; rounding keeps a quotient just under 12 from being cut to
  // 11.
  const int halfFrames = static_cast<int>(std::lround(S::kLaserTime / 2 / kFrame));
  // Starts at 1 because the wait above already stopped on a frame in which the beam had grown.
  int frames = 1;
  float lastX = s.BeamScale().x;
  while (!Near(s.BeamScale(), S::kLaserEnd1) && frames < 100) {
    s.Step();
    ++frames;
    EXPECT_GE(s.BeamScale().x, lastX) << "it shoots out without shrinking";
    lastX = s.BeamScale().x;
  }
  EXPECT_NEAR(frames, halfFrames, 1) << "first end scale after half the beam's time";
  frames = 0;
  while (!Near(s.BeamScale(), S::kLaserEnd2) && frames < 100) {
    s.Step();
    ++frames;
    EXPECT_GE(s.BeamScale().x, 1 - 1e-4f) << "it swells at its full length";
  }
  EXPECT_NEAR(frames, halfFrames, 1) << "second end scale after the rest of it";
  EXPECT_EQ(s.rig.gm->obstaclesPast, 0);
  s.Step();
  ExpectNear(s.BeamScale(), {0, 0, 0});
  ASSERT_TRUE(s.StepUntil([&] { return !s.Medusa()->Attacking(); }, 3));
  EXPECT_EQ(s.HeadFrame(), 0);
  EXPECT_EQ(s.rig.gm->obstaclesPast, 1);
  // Between gazes there is no beam at all.
  s.Step(10);
  ExpectNear(s.BeamScale(), {0, 0, 0});
}

// ---------------------------------------------------------------------------
// The run ending while she gazes.

struct GameOverCase {
  const char* name;
  int framesIntoGaze;
};

void PrintTo(const GameOverCase& c, std::ostream* out) { *out << c.name; }

class MedusaGameOver : public testing::TestWithParam<GameOverCase> {};

// Ends the run at a chosen point of the gaze and moves the hero away. The gaze must still finish
// and count in AttacksDone, but earn no credit and lead to no tracking, gaze or spin.
TEST_P(MedusaGameOver, TheGazeCompletesWithoutCreditAndNothingFollows) {
  S s;
  s.AddMedusa(3);
  ASSERT_TRUE(s.StepUntil([&] { return s.Medusa()->Attacking(); }));
  s.Step(GetParam().framesIntoGaze);
  // Fails if changed timings move the chosen frame outside the gaze, where the case would test
  // something else.
  ASSERT_TRUE(s.Medusa()->Attacking());
  s.rig.gm->gameOver = true;
  const float where = s.Position().y;
  s.MoveHero({0, where + 3, 0});
  // Ten seconds is over 18 pauses of 0.54 s, enough for a wrongly started gaze or spin to show.
  s.Step(600);
  const MedusaScript& m = *s.Medusa();
  EXPECT_FALSE(m.Attacking());
  EXPECT_EQ(s.HeadFrame(), 0);
  ExpectNear(s.BeamScale(), {0, 0, 0});
  EXPECT_EQ(s.rig.gm->obstaclesPast, 0) << "a dead hero is not credited";
  EXPECT_EQ(m.AttacksDone(), 1);
  EXPECT_EQ(s.rig.gm->obstaclesSpawned, 1);
  EXPECT_EQ(m.state, MedusaState::FIGHTING) << "no final spin after the run is over";
  EXPECT_EQ(s.rig.sounds.Count(Sound::SOUND_FX_MEDUSA_FINAL_SPIN), 0);
  // The tolerance leaves room for the drift but not for tracking, as the hero is 3 units higher.
  EXPECT_NEAR(s.Position().y, where, 0.2f) << "she drifts in place instead of following him";
}

INSTANTIATE_TEST_SUITE_P(Moments, MedusaGameOver,
                         testing::Values(GameOverCase{"WhileTheSnakesRear", 3},
                                         GameOverCase{"WhileTheBeamShootsOut", 16},
                                         GameOverCase{"WhileTheBeamSwells", 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MedusaScript, AfterTheRunHerDriftNeverWandersOff) {
  S s;
  s.AddMedusa(3, NoAttackForAges);
  ASSERT_TRUE(s.StepUntilState(MedusaState::FIGHTING));
  s.rig.gm->gameOver = true;
  const float where = s.Position().y;
  float lowest = where, highest = where;
  for (int i = 0; i < 6000; ++i) {
    s.Step();
    lowest = std::min(lowest, s.Position().y);
    highest = std::max(highest, s.Position().y);
  }
  // floatScalar per frame summed over half a turn at floatSpeed, both ways.
  const MedusaScript& m = *s.Medusa();
  // A sine summed over half a turn gives about 2 divided by the phase step, here floatSpeed times
  // kFrame; floatScalar scales each term.
  const float swing = 2 * m.floatScalar / (m.floatSpeed * static_cast<float>(kFrame));
  EXPECT_GT(highest - lowest, swing * 0.9f);
  EXPECT_LT(highest - lowest, swing * 1.1f);
  EXPECT_GE(lowest, where - 1e-4f) << "the drift rises and falls back to where it began";
}

// ---------------------------------------------------------------------------
// The final spin and the charge.

TEST(MedusaScript, TheSpinWindsOutAnticlockwiseAndEndsOneUnitLeft) {
  S s;
  // The spin's length follows enterDuration, so 0.5 s gives the 30 frames the samples are written
  // for.
  s.AddMedusa(1, [](MedusaScript& m) { m.enterDuration = 0.5f; });
  // The spin's clock starts in the frame that turns EXIT_INIT into EXIT_RUN.
  ASSERT_TRUE(s.StepUntilState(MedusaState::EXIT_RUN));
  const eng::Vec3 centre = s.Position();
  struct Sample {
    int frames;  // of a 30-frame spin
    eng::Vec3 offset;
  };
  int at = 0;
  for (const Sample sample : {Sample{3, {0, 0.1f, 0}}, Sample{6, {-0.2f, 0, 0}}, Sample{15, {0, 0.5f, 0}}}) {
    s.Step(sample.frames - at);
    at = sample.frames;
    SCOPED_TRACE(sample.frames);
    ExpectNear(s.Position() - centre, sample.offset, 1e-3f);
  }
  ASSERT_TRUE(s.StepUntilState(MedusaState::EXIT_CLEANUP));
  ExpectNear(s.Position() - centre, {-1, 0, 0}, 1e-3f);
}

struct ChargeCase {
  const char* name;
  bool heroOnHer;   // else he is at kHero when the spin ends
  eng::Vec3 heading;  // unit direction expected, when he is on her
};

void PrintTo(const ChargeCase& c, std::ostream* out) { *out << c.name; }

class MedusaCharge : public testing::TestWithParam<ChargeCase> {};

// The hero is put in one place during the spin, another when it ends and a third during the
// charge; the second alone may set the direction.
TEST_P(MedusaCharge, AimedWhenTheSpinEndsNeverTurnsAndLeavesTheSky) {
  const ChargeCase& c = GetParam();
  constexpr eng::Vec3 kHero{-4, -2, 0};
  S s;
  s.AddMedusa(1);
  ASSERT_TRUE(s.StepUntilState(MedusaState::EXIT_RUN));
  s.MoveHero({0, 4, 0});  // where he is during the spin does not count
  ASSERT_TRUE(s.StepUntilState(MedusaState::EXIT_CLEANUP));
  const eng::Vec3 from = s.Position();
  // Must come after the spin has ended and before the next step, because that step fixes the aim.
  s.MoveHero(c.heroOnHer ? from : kHero);
  s.Step();
  ASSERT_EQ(s.Medusa()->state, MedusaState::FINAL_ATTACK_INIT);
  const eng::Vec3 toward = kHero - from;
  const eng::Vec3 heading = c.heroOnHer ? c.heading : toward * (1 / toward.Length());
  const eng::Vec3 velocity = heading * S::kChargeSpeed;
  ExpectNear(s.Medusa()->ChargeVelocity(), velocity);
  EXPECT_EQ(s.rig.gm->obstaclesSpawned, 1);

  s.MoveHero({0, 3, 0});  // nor where he goes during the charge
  eng::Vec3 last = s.Position();
  int frames = 0;
  // From x = 3 straight left to -10 at 6 units/s, or 0.1 a frame, is about 130 frames, well under
  // the cap.
  while (s.Medusa() && frames < 1000) {
    // Read before stepping, since after the step that removes her there is no position left to
    // read.
    last = s.Position();
    ExpectNear(s.Medusa()->ChargeVelocity(), velocity);
    // Still on the straight line from where the spin ended.
    const eng::Vec3 along = last - from;
    // The cross product with a unit heading is her distance from the line.
    EXPECT_NEAR(along.x * heading.y - along.y * heading.x, 0, 1e-3f);
    s.Step();
    ++frames;
  }
  ASSERT_EQ(s.Medusa(), nullptr) << "the charge never left the sky";
  EXPECT_GE(last.x, S::kLeftLineX) << "removed on the frame she passes the left edge";
  // One more frame's move from her last seen place crosses the edge, so she was not removed early.
  EXPECT_LT(last.x + velocity.x * kFrame, S::kLeftLineX);
}

INSTANTIATE_TEST_SUITE_P(Aims, MedusaCharge,
                         testing::Values(ChargeCase{"AtWhereTheHeroWas", false, {}},
                                         // No line to charge along: she goes straight left.
                                         ChargeCase{"OnTopOfTheHeroStraightLeft", true, {-1, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvane
