#pragma once

#include <array>
#include <cstddef>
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
// swelling, before it fires. Once his eyes have split each bobs up and down
// on its own slow swing, so the gaps between their lines open and close: the
// pilot follows each swing from how the eye has just moved, keeps to the gap
// that stays widest, and counts each shut eye's beam as coming.
class ArgusPilot {
 public:
  // Watches the eyes for this frame; false when Argus is not on the field.
  bool Look(eng::Scene& scene);
  // Where the hero should fly while Argus is on the field.
  float TargetHeight(float heroY, float heroSpeed);
  // Adds the beams of the shut eyes to what hurts, and the lines of the open
  // ones as what may come; follows each firing beam on its eye's curve for
  // as long as a beam can last.
  void AddBeams(std::vector<pilot::Hazard>& hazards) const;

 private:
  static constexpr size_t kEyes = 3;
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
  // The eyes' lines at a moment to come, lowest first, and whether each is
  // about to fire or firing.
  struct Lines {
    std::array<float, kEyes> y{};
    std::array<bool, kEyes> dangerous{};
    size_t count = 0;
  };
  float Speed(const Eye& eye) const;
  float Acceleration(const Eye& eye) const;
  // Where the eye will be in `seconds`.
  float HeightAt(const Eye& eye, float seconds) const;
  Lines LinesAt(float seconds) const;
  // The least room a gap between the lines leaves the hero's middle over the
  // coming seconds; gap 0 is the one below the lowest line.
  float Room(size_t gap, float seconds) const;

  std::vector<Eye> eyes_;
  // Whether the eyes are splitting, and where they go: his spot, and the
  // split's distance above and below it.
  bool splitting_ = false;
  float splitCentre_ = 0, splitApart_ = 0;
  // Whether the eyes have split and now bob and take turns to fire.
  bool split_ = false;
  // Whether the opening volley has been fired.
  bool fired_ = false;
  static constexpr size_t kNoGap = kEyes + 1;
  size_t gap_ = kNoGap;
  float frameSeconds_ = 0;
};

}  // namespace Orvane
