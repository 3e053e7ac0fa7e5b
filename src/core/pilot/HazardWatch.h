#pragma once

#include <array>
#include <limits>
#include <vector>

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace eng {
class Scene;
}

namespace Orvane::pilot {

// Something the hero must not touch: the box it fills now, how its edges
// move, and the stretch of the coming seconds in which it is there.
struct Hazard {
  static constexpr float kForever = std::numeric_limits<float>::max();

  eng::Vec2 min{}, max{};
  // World units per second, of the low and the high corner, and how fast
  // both gather speed upwards.
  eng::Vec2 minVelocity{}, maxVelocity{};
  float rise = 0;
  float from = 0;
  float until = kForever;
  // Touching it ends the run, not just costs a health point.
  bool deadly = false;
  // It may come or not: worth keeping clear of, not at any price.
  bool possible = false;
  // What it was seen on, for this frame only; none for a guess.
  const eng::GameObject* object = nullptr;

  eng::Vec2 MinAt(float seconds) const { return Along(min, minVelocity, seconds); }
  eng::Vec2 MaxAt(float seconds) const { return Along(max, maxVelocity, seconds); }

 private:
  eng::Vec2 Along(eng::Vec2 p, eng::Vec2 v, float t) const {
    return p + v * t + eng::Vec2{0, rise * t * t / 2};
  }
};

// The hazards as they will be `seconds` from now, if they keep moving as
// they do; those gone by then are dropped.
void MoveOn(std::vector<Hazard>& hazards, float seconds);

// The pilot's eye for what hurts: every collider that costs the hero health
// or his life, seen frame after frame, so that each is judged by how it has
// just been moving, as a player judges a bolt or a harpy by its flight.
class HazardWatch {
 public:
  // What is on the field this frame, to which the boss readers add what
  // they see coming; valid until the next look.
  std::vector<Hazard>& Look(eng::Scene& scene);
  void Forget() { tracks_.clear(); }

 private:
  static constexpr int kHistory = 8;
  struct Track {
    eng::Ref<eng::GameObject> object;
    // Boxes of the last frames, the newest at `newest`.
    std::array<eng::Vec2, kHistory> mins, maxes;
    int newest = 0;
    int frames = 0;
  };
  void See(eng::GameObject& object, const eng::Collider& collider, float dt, bool deadly);

  std::vector<Track> tracks_, nextTracks_;
  std::vector<Hazard> hazards_;
  eng::WorldShape shape_;
};

}  // namespace Orvane::pilot
