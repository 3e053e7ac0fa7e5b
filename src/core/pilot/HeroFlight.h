#pragma once

namespace Orvane::pilot {

// How the hero flies under the pilot's hand, frame by frame: the pilot's
// rule for when to flap, and the flight that follows from it, so that the
// pilot can try a way out before it takes it.
struct HeroFlight {
  float gravity = 0;
  float drag = 1;
  float flapPower = 0;
  float frameSeconds = 0;

  // Flap when he would sink below the target within a few frames, never
  // while he is still well above it.
  bool FlapsFor(float y, float v, float target) const;
  // One frame of flying for the target: the flap if the rule wants one, then
  // gravity and drag, then the move.
  void Step(float& y, float& v, float target) const;
};

}  // namespace Orvane::pilot
