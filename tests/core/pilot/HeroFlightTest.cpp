// The pilot's model of the hero's flight, against the hero himself.
#include <algorithm>
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/pilot/HeroFlight.h"
#include "testkit/GameScene.h"

namespace Orvane::pilot {
namespace {

using GameState = GameManager::GameState;

constexpr float kFlapPower = 5.4f;

// The tap of a frame reaches the hero after he has moved in it, as the run
// manager's step comes after his: the model must fly him exactly so.
TEST(HeroFlight, FliesAsTheHeroDoesWithTapsAfterHisMove) {
  testkit::GameScene s(testkit::HeroAlone([](PlayerScript& p) { p.flapPower = kFlapPower; }));
  s.gm->gameState = GameState::PLAYING;
  const HeroFlight flight(s.hero->gravity, s.hero->drag, s.hero->flapPower, s.scene.DeltaTime());
  const std::set<int> taps = {0, 12, 13, 30, 31, 32, 70};
  float y = s.HeroPosition().y, v = 0;
  for (int frame = 0; frame < 120; ++frame) {
    const bool tap = taps.contains(frame);
    s.Step();
    if (tap) s.hero->Flap();
    flight.Step(y, v, tap);
    ASSERT_NEAR(s.HeroPosition().y, y, 1e-4f) << "frame " << frame;
  }
}

struct HoldCase {
  const char* name;
  float start;
  float speed;
  float target;
};

void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

class HeroFlightHold : public testing::TestWithParam<HoldCase> {};

// Flying for a height keeps the hero bobbing in a band from just below it to
// about a unit above; the readers of the bosses aim with that band in mind.
TEST_P(HeroFlightHold, SettlesIntoABandJustAboveTheHeight) {
  const HoldCase& c = GetParam();
  const HeroFlight flight(-0.27f, 0.99f, kFlapPower, 1.0f / 60);
  float y = c.start, v = c.speed;
  float lowest = 1e9f, highest = -1e9f;
  for (int frame = 0; frame < 300; ++frame) {
    flight.Step(y, v, flight.FlapsFor(y, v, c.target));
    if (frame < 120) continue;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
  }
  EXPECT_GT(lowest, c.target - 0.3f) << lowest;
  EXPECT_LT(highest, c.target + 1.1f);
  EXPECT_GT(highest - lowest, 0.5f) << "he cannot hover without bobbing";
}

INSTANTIATE_TEST_SUITE_P(
    Heights, HeroFlightHold,
    testing::Values(HoldCase{"ClimbsFromBelow", -4.0f, 0, 2.5f},
                    HoldCase{"SinksFromAbove", 4.0f, 0, -3.0f},
                    HoldCase{"StopsAFastFall", 3.0f, -12.0f, 0},
                    HoldCase{"StaysWhereHeIs", 0, kFlapPower, 0}),
    [](const testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvane::pilot
