#pragma once

#include <cstdint>
#include <optional>

#include "core/Autopilot.h"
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
  // Now and then the mind wanders and a tap comes this much later still.
  float lateTapsPerSecond = 0.05f;
  float lateBySeconds = 0.2f;
};

// The pilot with a person's hand: the pilot sees what to do and, as a player
// learns to, decides for the moment the tap will land; the hand does it a
// reaction time later, give or take, never twice in quick succession, and
// once in a while late, while what it did not foresee goes on moving. The hand's chance is its own, seeded apart from
// the game's, so a run stays reproducible and the game draws what it would.
class HumanPilot {
 public:
  HumanPilot(const HumanLimits& limits, uint64_t seed);

  // Whether to tap in the frame about to run.
  bool WantsTap(eng::Scene& scene);

 private:
  Autopilot mind_;
  HumanLimits limits_;
  eng::Random chance_;
  // The game time at which the tap the hand has decided on lands.
  std::optional<double> tapAt_;
  std::optional<double> lastTap_;
  bool nextTapLate_ = false;
};

}  // namespace Orvane
