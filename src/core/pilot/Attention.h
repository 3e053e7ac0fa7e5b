#pragma once

namespace eng {
class Random;
}

namespace Orvane::pilot {

// Where a person's mind is: on the screen, but now and then, by chance, away
// for a moment. A lapse makes late only what is decided while it lasts, so
// the tap that ends a long wait is no likelier late than any other.
class Attention {
 public:
  Attention(float lapsesPerSecond, float lapseSeconds)
      : lapsesPerSecond_(lapsesPerSecond), lapseSeconds_(lapseSeconds) {}

  // One frame of `frameSeconds` at game time `now`: one draw from `chance`
  // says whether a lapse begins in it.
  void Step(eng::Random& chance, double now, float frameSeconds);
  bool Away(double now) const { return now < awayUntil_; }

 private:
  float lapsesPerSecond_, lapseSeconds_;
  double awayUntil_ = -1;
};

}  // namespace Orvane::pilot
