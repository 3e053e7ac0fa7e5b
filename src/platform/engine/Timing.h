#pragma once

// Checks on game time, timed phases and hover bobs, for every component.
//
// Game time is the frame count times 1/60 s, held in a double. Most of those
// times are not exact binary fractions, and tuning values are floats (0.1f is
// 0.10000000149), so a check written by hand can land one frame late. Pick by
// the wording of the rule:
//
//   "now ≥ due", where due = a time + seconds       TimeReached(Now(), due)
//   "now − start ≥ duration"                         ElapsedReaches(Now() - start, duration)
//   "now > due", "now − start > duration"            a plain `>`, as the spawners write it
//   "t = (now − start) / duration; if t ≥ 1,         PhaseAt(Now() - start, duration)
//    t = 1 and the phase is over"
//   "angle += speed × dt; while past 2π, −= 2π"      AdvanceFloatAngle(angle, speed * DeltaTime())
//
// WaitSeconds and Invoke already wait with TimeReached. Their slack is a
// double's, so write the seconds as doubles (0.2, not 0.2f): a float a hair
// past a frame, as 0.1f is, waits one frame more.

namespace eng {

// Whether the clock at `now` has reached `due`, a time made by adding seconds
// to a clock reading: a 0.2 s wait from frame 10 ends at frame 22, not 23.
// The slack covers the rounding of double sums, no more.
inline bool TimeReached(double now, double due) {
  constexpr double kClockSlack = 1e-9;
  return now + kClockSlack >= due;
}

// Whether `elapsed` seconds of game time reach `duration`, a tuning value:
// the slack is wide enough for a float's rounding (a few 1e-7 s for a float of
// a few seconds), so 0.1f is 6 frames.
inline bool ElapsedReaches(double elapsed, double duration) {
  constexpr double kFloatDurationSlack = 1e-6;
  return elapsed + kFloatDurationSlack >= duration;
}

// How far a timed phase is.
struct PhaseProgress {
  float t = 0;        // 0 at the start, 1 at the end; 1 once done
  bool done = false;  // the phase is over
};

// When a phase counts as over. Each keeps the frame on which existing parts of
// the game end; new code wants AtEnd.
enum class PhaseEnd {
  // On the frame the float t reaches 1: the bosses' flights, the harpies,
  // Medusa, the engine's UI tween.
  AtEnd,
  // Once elapsed / duration reaches 1 in double; where the float already
  // shows 1 a frame early, that frame writes the end value and goes on. The
  // timed effects (colour transitions, scale over time), Argus's show and the
  // chimera's fades end so.
  AtEndInDouble,
  // Only once strictly past the end, so the end value shows for a frame first:
  // the game's own tween.
  PastEnd,
};

// The progress of a phase of `duration` seconds, `elapsed` seconds in. A phase
// of no length (or less) is over at once.
PhaseProgress PhaseAt(double elapsed, float duration, PhaseEnd end = PhaseEnd::AtEnd);

// The phase of a hover bob after one step, in radians: once past 2π it is
// brought back into (0, 2π], so exactly 2π stays 2π, whatever the step.
float AdvanceFloatAngle(float floatAngle, float step);

}  // namespace eng
