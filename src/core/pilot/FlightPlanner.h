#pragma once

#include <cstdint>
#include <vector>

#include "core/pilot/HazardWatch.h"
#include "core/pilot/HeroFlight.h"
#include "engine/Math.h"

namespace Orvane::pilot {

// The pilot's look ahead: it flies the hero, in thought, at each of a row of
// heights for the next second and a half, sees where every hazard will be
// from how it is moving, and takes the way that keeps him furthest from all
// of them, or, where several are as safe, the one nearest the height the
// rest of the pilot wants.
class FlightPlanner {
 public:
  // The hero as the pilot sees him: where he is, the speed he goes on from,
  // and the box of his collider around that point.
  struct Hero {
    eng::Vec2 position;
    float speed = 0;
    eng::Vec2 boxMin, boxMax;
  };

  // Whether to tap now. `wanted` is the height to fly at when nothing is in
  // the way, as HeroFlight::FlapsFor takes it.
  bool Tap(const Hero& hero, const HeroFlight& flight, const std::vector<Hazard>& hazards,
           float wanted);
  void Forget() { haveChoice_ = false; }

 private:
  // The heights of the hero's middle at which he touches a hazard, in one
  // frame to come.
  struct Band {
    float low, high;
    bool possible;
  };
  void PlotBands(const Hero& hero, const std::vector<Hazard>& hazards, float dt);
  float Score(const Hero& hero, const HeroFlight& flight, float target) const;

  std::vector<Band> bands_;
  struct Window {
    int first, last;
  };
  std::vector<Window> windows_;
  // bands_[firstBand_[f]] up to bands_[firstBand_[f + 1]] are frame f + 1's.
  std::vector<uint32_t> firstBand_;
  // The lowest and highest heights of his middle that keep him on the field.
  float floor_ = 0, ceiling_ = 0;
  float choice_ = 0;
  bool haveChoice_ = false;
};

}  // namespace Orvane::pilot
