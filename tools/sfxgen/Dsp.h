#pragma once

#include <cstddef>
#include <vector>

#include "Sound.h"

namespace sfxgen {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

size_t SampleCount(double seconds, int rate);
double MidiToHz(double midi);

// 0 at x <= 0, 1 at x >= 1, with no corner at either end.
double SmoothRamp(double x);
// A struck or plucked shape: a smooth rise over `attack` seconds, then a fall
// by a factor e every `decay` seconds.
double Strike(double t, double attack, double decay);
// Rises over `attack`, holds, and is exactly 0 again at `length`.
double Gate(double t, double length, double attack, double release);
// Moves from `from` to `to` between `start` and `end` seconds, evenly in
// pitch (so a sweep sounds even to the ear), easing in and out.
double Glide(double t, double start, double end, double from, double to);

// A curve through (time, value) points, easing between each pair; flat
// before the first and after the last. Used for pitch drawn in semitones.
struct Point {
  double time;
  double value;
};
double Contour(const std::vector<Point>& points, double t);

// A phase in [0, 1) that keeps its place when the frequency changes.
class Phase {
 public:
  double Advance(double hz, int rate);  // returns the phase before stepping
  double value = 0.0;
};

float Sine(double phase);
// Band-limited sawtooth and pulse, so sweeps and high notes do not alias.
float Saw(double phase, double hz, int rate);
float Pulse(double phase, double hz, int rate, double duty);

// Topology-preserving state-variable filter: its cutoff may move every
// sample without blowing up, which the sweeps rely on.
class Svf {
 public:
  struct Out {
    float low;
    float band;  // unity gain at the centre
    float high;
  };
  Out Run(float x, double cutoffHz, double q, int rate);

 private:
  double ic1_ = 0.0;
  double ic2_ = 0.0;
};

class OnePole {
 public:
  float Lowpass(float x, double cutoffHz, int rate);
  float Highpass(float x, double cutoffHz, int rate) { return x - Lowpass(x, cutoffHz, rate); }

 private:
  double state_ = 0.0;
};

void MixInto(Buffer& into, const Buffer& sound, double atSeconds, int rate, float gain);
// For loops: whatever runs past the end comes back in at the start, as it
// would when the loop plays again.
void MixIntoWrapped(Buffer& into, const Buffer& sound, double atSeconds, int rate, float gain);

float Peak(const Buffer& samples);
void ScaleToPeak(Buffer& samples, float peak);

}  // namespace sfxgen
