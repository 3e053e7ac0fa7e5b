// The pilot's look ahead, flying the hero past hazards whose flight it is
// told exactly: what it does with what it sees.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/pilot/FlightPlanner.h"

namespace Orvane::pilot {
namespace {

constexpr float kDt = 1.0f / 60;
// Gravity, drag, flap power and frame time, in that order.
const HeroFlight kFlight(-0.27f, 0.99f, 5.4f, kDt);
// The hero's place and collider box, and the edges of the field, as in the game.
constexpr float kHeroX = -4.2f;
// Offsets from his position, not the same on both sides. With the edges below, he touches the
// floor under y = -4.86 and the ceiling over y = 5.14.
const eng::Vec2 kHeroMin{-0.58f, -0.44f}, kHeroMax{0.63f, 0.46f};
const Hazard kFloor{.min = {-20, -5.9f}, .max = {20, -5.3f}, .deadly = true};
const Hazard kCeiling{.min = {-20, 5.6f}, .max = {20, 6.6f}, .deadly = true};

struct Mover {
  eng::Vec2 min, max, velocity;
};

// Strict comparisons: boxes that only share an edge do not overlap.
bool Overlap(eng::Vec2 aMin, eng::Vec2 aMax, eng::Vec2 bMin, eng::Vec2 bMax) {
  return aMin.x < bMax.x && bMin.x < aMax.x && aMin.y < bMax.y && bMin.y < aMax.y;
}

struct Flight {
  // Counts frames of overlap for each mover, so one long contact adds many.
  int touches = 0;
  bool died = false;
};

// Flies the hero from `y` for three seconds past the movers.
Flight Fly(float y, std::vector<Mover> movers, float wanted) {
  FlightPlanner planner;
  float v = 0;
  Flight flight;
  std::vector<Hazard> hazards;
  // Each frame the planner decides on the hazards as they stand, the hero moves, then the movers
  // move, and only then are they compared. The movers are a copy, so the case's own list stays
  // unchanged.
  for (int frame = 0; frame < 180; ++frame) {
    hazards = {kFloor, kCeiling};
    for (const Mover& m : movers)
      hazards.push_back({.min = m.min, .max = m.max, .minVelocity = m.velocity, .maxVelocity = m.velocity});
    const bool tap = planner.Tap({{kHeroX, y}, v, kHeroMin, kHeroMax}, kFlight, hazards, wanted);
    // Changes y and v in place; the boxes below use his new height.
    kFlight.Step(y, v, tap);
    const eng::Vec2 heroMin{kHeroX + kHeroMin.x, y + kHeroMin.y};
    const eng::Vec2 heroMax{kHeroX + kHeroMax.x, y + kHeroMax.y};
    if (Overlap(heroMin, heroMax, kFloor.min, kFloor.max) ||
        Overlap(heroMin, heroMax, kCeiling.min, kCeiling.max))
      flight.died = true;
    for (Mover& m : movers) {
      m.min = m.min + m.velocity * kDt;
      m.max = m.max + m.velocity * kDt;
      if (Overlap(heroMin, heroMax, m.min, m.max)) ++flight.touches;
    }
  }
  return flight;
}

// Centred on the given point, 2.1 wide and 0.32 high, flying left at 8 units a second. From x =
// 10.8 its centre is level with the hero after 15 / 8 = 1.875 s.
Mover Bolt(float x, float y) { return {{x - 1.05f, y - 0.16f}, {x + 1.05f, y + 0.16f}, {-8, 0}}; }

struct PassCase {
  const char* name;
  float heroY;
  std::vector<Mover> movers;
  float wanted;
};

void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class FlightPlannerPass : public testing::TestWithParam<PassCase> {};

TEST_P(FlightPlannerPass, GetsThroughUntouched) {
  const PassCase& c = GetParam();
  const Flight flight = Fly(c.heroY, c.movers, c.wanted);
  EXPECT_EQ(flight.touches, 0);
  EXPECT_FALSE(flight.died);
}

// Aims from the harpy's centre (5.2, 2.5) at the hero's starting place (-4.2, 0), scaled to a
// speed of 6: about (-5.8, -1.54).
const eng::Vec2 kDive = eng::Vec2{kHeroX - 5.2f, -2.5f} * (6 / std::hypot(kHeroX - 5.2f, -2.5f));

INSTANTIATE_TEST_SUITE_P(
    Hazards, FlightPlannerPass,
    testing::Values(
        PassCase{"BoltAtHisHeight", 0, {Bolt(10.8f, 0)}, 0},
        PassCase{"BoltJustAboveHim", 0, {Bolt(10.8f, 0.6f)}, 0},
        PassCase{"BoltsAboveAndBelowInTurn", 0,
                 {Bolt(10.8f, 0), Bolt(14.5f, 1.5f), Bolt(18.0f, -1.2f)}, 0},
        PassCase{"BoltAlongTheFloorWhileHeIsLow", -4.0f, {Bolt(9.0f, -4.2f)}, -4.0f},
        PassCase{"HarpyDivingAtHim", 0, {{{4.7f, 2.0f}, {5.7f, 3.0f}, kDive}}, 0},
        PassCase{"ThroughAGapAboveHim", -1.0f,
                 {{{7.4f, 3.75f}, {8.6f, 13.75f}, {-3.2f, 0}},
                  {{7.4f, -11.75f}, {8.6f, 0.25f}, {-3.2f, 0}}},
                 2.0f}),
    [](const testing::TestParamInfo<PassCase>& info) { return std::string(info.param.name); });

TEST(FlightPlanner, TakesAHitRatherThanTheEdgeOfTheField) {
  // A beam across the whole field rises under him near the top: staying
  // above it would crush him against the ceiling.
  const Mover beam{{-20, 2.8f}, {5, 3.2f}, {0, 1.2f}};
  // The beam's top starts 2.4 below the ceiling and rises at 1.2 a second. The hero is 0.9 high,
  // so the room above it is gone after 1.5 / 1.2 = 1.25 s and he has to pass through it.
  const Flight flight = Fly(4.5f, {beam}, 4.5f);
  EXPECT_FALSE(flight.died);
  EXPECT_GT(flight.touches, 0) << "there was no way past";
}

TEST(FlightPlanner, WithNothingNearItFliesForTheWantedHeight) {
  FlightPlanner planner;
  float y = -2.0f, v = 0;
  for (int frame = 0; frame < 180; ++frame) {
    // The wanted height drops half-way, so both a climb and a descent are compared.
    const float wanted = frame < 90 ? 1.3f : -0.7f;
    const bool tap = planner.Tap({{kHeroX, y}, v, kHeroMin, kHeroMax}, kFlight, {kFloor, kCeiling}, wanted);
    // With only the field's edges about, the planner must agree with the plain height rule in
    // every frame.
    ASSERT_EQ(tap, kFlight.FlapsFor(y, v, wanted)) << "frame " << frame;
    kFlight.Step(y, v, tap);
  }
}

}  // namespace
}  // namespace Orvane::pilot
