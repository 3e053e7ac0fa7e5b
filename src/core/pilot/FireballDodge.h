#pragma once

#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace eng {
class Scene;
}

namespace Orvane {
class GameManager;
}

namespace Orvane::pilot {

// The pilot's eye for the phoenix's and the dragon's fireballs. Each one is
// aimed at where the hero was, so the pilot judges it by where and when it
// will cross his line, from how it moved since the last frame, and picks the
// height that keeps him furthest from every crossing at the moment it comes,
// given how fast he can climb or sink to get there: a height beyond a
// fireball about to arrive is no refuge if he must fly through it.
class FireballDodge {
 public:
  // Where the hero should be while a phoenix or dragon stage runs; nothing
  // in other stages, which the pilot's other rules steer.
  std::optional<float> TargetHeight(eng::Scene& scene, const GameManager& gm, float heroX,
                                    float heroY);

 private:
  struct Sighting {
    eng::Ref<eng::GameObject> object;
    eng::Vec3 position;
  };
  struct Crossing {
    float height;
    float seconds;  // until it reaches the hero's line
  };
  std::vector<Crossing> Crossings(eng::Scene& scene, float heroX, float heroY);

  std::vector<Sighting> seen_;
  float lastHeroY_ = 0;
  bool haveLast_ = false;
  float target_ = 0;
  bool haveTarget_ = false;
};

}  // namespace Orvane::pilot
