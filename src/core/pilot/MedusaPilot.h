#pragma once

#include <optional>
#include <vector>

#include "core/pilot/HazardWatch.h"
#include "engine/Handle.h"

namespace eng {
class Scene;
}

namespace Orvane {

class MedusaScript;

// How the pilot reads Medusa: off the line of her gaze while it grows, in
// the open while she spins, and off the line of her charge once it is aimed.
// Her snakes rear a moment before the beam grows out of her eyes along the
// line she holds: from then on the pilot counts the beam as coming.
class MedusaPilot {
 public:
  // Watches her for this frame; false when she is not on the field.
  bool Look(eng::Scene& scene);
  // Where the hero should fly, or nothing when she has nothing coming at
  // him, so that the pilot's other rules decide.
  std::optional<float> TargetHeight(float heroX, float heroY) const;
  // Adds the beam of a gaze that has begun, at its full length and width.
  void AddGaze(std::vector<pilot::Hazard>& hazards) const;

 private:
  eng::Ref<const MedusaScript> medusa_;
  int framesGazing_ = 0;
  float frameSeconds_ = 0;
};

}  // namespace Orvane
