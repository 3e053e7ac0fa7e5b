#pragma once

#include <cstdint>
#include <vector>

#include "core/pilot/ArgusPilot.h"
#include "core/pilot/ChimeraPilot.h"
#include "core/pilot/FlightPlanner.h"
#include "core/pilot/HazardWatch.h"
#include "core/pilot/MedusaPilot.h"
#include "engine/Collider.h"
#include "engine/Handle.h"


namespace eng {
class Scene;
}

namespace Orvane {

class GameManager;

// Plays for the player: taps to steer the hero through the next gap and clear
// of everything that flies at him, and taps through the cut-scene, the level
// summaries and the pet-unlocked screen. It never presses buttons; it only
// taps, like a player.
class Autopilot {
 public:
  Autopilot() = default;
  // A pilot whose taps land `leadFrames` after it decides on them.
  explicit Autopilot(int leadFrames) : leadFrames_(leadFrames) {}

  // Whether to tap in the frame about to run.
  bool WantsTap(eng::Scene& scene);
  // Where a slower hand stands between the pilot and the screen, it says
  // before each frame which of the frames to come its taps will land in
  // (0: the frame about to run), and after the frame's wish whether a tap
  // really went in.
  void TapsOnTheirWay(const std::vector<int>& frames) { tapsOnTheirWay_ = frames; }
  void Tapped(bool tapped) { tapped_ = tapped; }

 private:
  bool Steer(eng::Scene& scene, GameManager& gm);
  // Where the hero should fly when nothing is in his way: the middle of the
  // gap he must pass next, or where the boss on the field leaves him room.
  // He is at `heroY` going at `heroSpeed` when the pilot's tap lands, and
  // at `heroNowY` as it decides.
  float WantedHeight(eng::Scene& scene, float heroX, float heroY, float heroSpeed, float heroNowY);
  void ForgetFlight();

  int leadFrames_ = 0;
  std::vector<int> tapsOnTheirWay_;
  eng::Ref<GameManager> gameManager_;
  pilot::HazardWatch hazards_;
  pilot::FlightPlanner planner_;
  ArgusPilot argus_;
  MedusaPilot medusa_;
  ChimeraPilot chimera_;
  bool argusOnField_ = false;
  bool medusaOnField_ = false;
  eng::WorldShape heroShape_;

  int32_t lastState_ = -1;
  uint64_t stateFrames_ = 0;
  uint64_t modalFrames_ = 0;
  float lastY_ = 0;
  bool haveLastY_ = false;
  // The pilot knows its own taps: a tap sets the hero's speed after he has
  // moved in that frame, so the next frame starts from the flap's.
  bool tapped_ = false;
};

}  // namespace Orvane
