#pragma once

namespace Orvane::pilot {

// How the hero flies, frame by frame, as a player learns it: gravity and drag
// act on his speed, he moves, and a tap of that frame sets his speed to the
// flap's for the frames after. With the pilot's rule for when to flap, it
// lets the pilot try a way of flying before it takes it.
class HeroFlight {
 public:
  HeroFlight(float gravity, float drag, float flapPower, float frameSeconds);

  // The pilot's rule for flying at a height: flap when he would sink below
  // it within a few frames, never while he is still well above it.
  bool FlapsFor(float y, float v, float target) const;
  // One frame of flight; `v` is the speed the frame starts from.
  void Step(float& y, float& v, bool tap) const;
  float frameSeconds() const { return frameSeconds_; }

 private:
  float gravity_, drag_, flapPower_, frameSeconds_;
  // Falling for the frames the rule looks ahead takes him this far, plus
  // this share of the speed he starts with.
  float fallDrop_ = 0, fallSpeedShare_ = 0;
};

}  // namespace Orvane::pilot
