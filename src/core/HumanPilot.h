#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "core/Autopilot.h"
#include "core/pilot/Attention.h"
#include "engine/Random.h"

namespace eng {
class Scene;
}

namespace Orvane {

// A person's limits at the screen.
struct HumanLimits {
  float reactionSeconds = 0.22f;
  // Each tap comes up to this much earlier or later than the reaction time.
  float noiseSeconds = 0.06f;
  // No finger taps again sooner than this.
  float leastGapSeconds = 0.12f;
  // Now and then the mind wanders for a moment, and a tap it decides on
  // meanwhile comes that much later still.
  float lapsesPerSecond = 0.05f;
  float lapseSeconds = 0.2f;
};

// The pilot with a person's hand: the pilot sees what to do and, as a player
// learns to, decides for the moment the tap will land, knowing the taps it
// has already sent; the hand does each a reaction time later, give or take,
// never two in quick succession, and late when the mind wandered as it
// decided. The hand's chance is its own, seeded apart from the game's, so a
// run stays reproducible and the game draws what it would.
class HumanPilot {
 public:
  HumanPilot(const HumanLimits& limits, uint64_t seed);

  // Whether to tap in the frame about to run.
  bool WantsTap(eng::Scene& scene);

 private:
  Autopilot mind_;
  HumanLimits limits_;
  eng::Random chance_;
  // The game times at which the taps the hand has decided on land.
  std::deque<double> tapsAt_;
  std::vector<int> onTheirWay_;
  std::optional<double> lastTap_;
  pilot::Attention attention_;
};

}  // namespace Orvane
