#pragma once

#include <optional>

#include "engine/Scene.h"

namespace Orvane {

// How the pilot fights the chimera, from what a player sees of it: the claw
// strikes where the hero was the moment the chimera vanished, so he is on
// the move by then and climbs clear; when it backs away its swipes fall at
// his height and above, so he climbs into the gap between them.
class ChimeraPilot {
 public:
  // The height to steer for while a chimera is at its spot or on its way
  // there; nothing once it flies off, or when there is none. A pilot whose
  // taps land `tapLateBy` seconds after it decides starts its climbs that
  // much sooner.
  std::optional<float> TargetHeight(eng::Scene& scene, float heroY, float tapLateBy = 0);

 private:
  void Forget();

  float lastAlpha_ = 1;
  bool climbing_ = false;
  std::optional<float> strikeY_;
  std::optional<float> specialGap_;
};

}  // namespace Orvane
