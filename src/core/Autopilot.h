#pragma once

#include <cstdint>
#include <vector>

#include "core/pilot/ChimeraPilot.h"
#include "core/pilot/FireballDodge.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"


namespace eng {
class Scene;
}

namespace Orvane {

class GameManager;

// Plays for the player: taps to steer the hero for the middle of the next
// gap or away from what flies at him, and taps through the cut-scene, the level summaries and the
// pet-unlocked screen. It never presses buttons; it only taps, like a player.
class Autopilot {
 public:
  // Whether to tap in the frame about to run.
  bool WantsTap(eng::Scene& scene);

 private:
  bool Steer(eng::Scene& scene, GameManager& gm);
  // Where the hero should be: the middle of the gap he must pass next, off
  // the lines of Argus's eyes, or out of the way of the harpies and bolts
  // coming at him.
  float TargetHeight(eng::Scene& scene, float heroX, float heroY, float heroSpeed);

  // Where a harpy or bolt was last frame.
  struct Sighting {
    eng::Ref<eng::GameObject> object;
    eng::Vec3 position;
  };
  std::vector<Sighting> seen_;
  pilot::FireballDodge fireballs_;
  ChimeraPilot chimera_;

  int32_t lastState_ = -1;
  uint64_t stateFrames_ = 0;
  uint64_t modalFrames_ = 0;
  float lastY_ = 0;
  bool haveLastY_ = false;
};

}  // namespace Orvane
