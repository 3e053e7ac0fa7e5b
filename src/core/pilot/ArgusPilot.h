#pragma once

#include <optional>
#include <vector>

#include "core/pilot/HazardWatch.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace eng {
class Scene;
}

namespace Orvane {

// How the pilot reads Argus. His beams cross the whole field at the height of
// the eye that fires them, and an eye gives half a second's warning, shut and
// swelling, before it fires: the pilot watches the eyes as a player would,
// sees each shut eye's beam coming along the line its bob takes it, and
// between the lines keeps as far from every eye as it can.
class ArgusPilot {
 public:
  // Watches the eyes for this frame; false when Argus is not on the field.
  bool Look(eng::Scene& scene);
  // Where the hero should fly while Argus is on the field: never across the
  // line of an eye about to fire, or firing, and as far from every eye as
  // the lines allow.
  float TargetHeight(eng::Scene& scene, float heroY, float heroSpeed) const;
  // Adds the beams of the shut eyes to what hurts, and follows each firing
  // beam on the curve its eye bobs along, for as long as a beam can last.
  void AddBeams(std::vector<pilot::Hazard>& hazards) const;

 private:
  struct Eye {
    eng::Ref<eng::GameObject> object;
    eng::Ref<eng::GameObject> laser;
    // Its height in the last three frames, the newest first.
    float y[3] = {};
    int framesSeen = 0;
    // Frames it has shown one look, shut or firing.
    int framesShut = 0;
    int framesFiring = 0;
    float beamSeconds = 0;
  };
  float Speed(const Eye& eye) const;
  float Acceleration(const Eye& eye) const;

  std::vector<Eye> eyes_;
  float frameSeconds_ = 0;
  eng::WorldShape shape_;
};

}  // namespace Orvane
