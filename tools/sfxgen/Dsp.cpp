/*
 * Supplies the envelopes, oscillators, filters and mixing that the sounds are built from. The
 * envelopes are pure functions of time, while Phase, Svf and OnePole carry state between samples,
 * so each voice or band needs its own object, run once per sample in order. Phase::Advance yields
 * the position that Sine, Saw or Pulse turns into a sample.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace sfxgen {

size_t SampleCount(double seconds, int rate) { return static_cast<size_t>(std::llround(seconds * rate)); }

double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

double SmoothRamp(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return 0.5 - 0.5 * std::cos(kPi * x);
}

double Strike(double t, double attack, double decay) {
  if (t < 0.0) return 0.0;
  if (t < attack) return SmoothRamp(t / attack);
  return std::exp(-(t - attack) / decay);
}

double Gate(double t, double length, double attack, double release) {
  if (t < 0.0 || t >= length) return 0.0;
  return SmoothRamp(t / attack) * SmoothRamp((length - t) / release);
}

double Glide(double t, double start, double end, double from, double to) {
  const double x = end > start ? SmoothRamp((t - start) / (end - start)) : (t >= end ? 1.0 : 0.0);
  // Equal ratios in equal steps: halfway from 100 to 400 is 200, not 250. Neither end may be zero.
  return from * std::pow(to / from, x);
}

// Points must be in time order and not empty. Two points at the same time make a clean jump,
// because the loop steps past the pair without dividing by their zero gap.
double Contour(const std::vector<Point>& points, double t) {
  if (t <= points.front().time) return points.front().value;
  for (size_t i = 1; i < points.size(); ++i) {
    const Point& a = points[i - 1];
    const Point& b = points[i];
    if (t < b.time) return a.value + (b.value - a.value) * SmoothRamp((t - a.time) / (b.time - a.time));
  }
  return points.back().value;
}

double Phase::Advance(double hz, int rate) {
  const double before = value;
  value += hz / rate;
  value -= std::floor(value);
  return before;
}

float Sine(double phase) { return static_cast<float>(std::sin(kTwoPi * phase)); }

namespace {

// The correction that rounds off a sawtooth's jump over one sample.
double PolyBlep(double t, double dt) {
  // Only the sample on either side of the jump is changed: with dt = 0.01, phases below 0.01 or
  // above 0.99. At phase 0 the result is -1, which puts the sawtooth at 0, midway through its
  // jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float Saw(double phase, double hz, int rate) {
  const double dt = std::min(hz / rate, 0.5);
  return static_cast<float>(2.0 * phase - 1.0 - PolyBlep(phase, dt));
}

float Pulse(double phase, double hz, int rate, double duty) {
  const double dt = std::min(hz / rate, 0.5);
  const double naive = phase < duty ? 1.0 : -1.0;
  // Phase measured from the falling edge, wrapped to stay in range: with duty 0.32, phase 0.30
  // gives 0.98 and 0.35 gives 0.03.
  const double fall = phase - duty + (phase < duty ? 1.0 : 0.0);
  // The last term removes the offset of an uneven pulse, whose mean is 2 * duty - 1.
  return static_cast<float>(naive + PolyBlep(phase, dt) - PolyBlep(fall, dt) + (1.0 - 2.0 * duty));
}

Svf::Out Svf::Run(float x, double cutoffHz, double q, int rate) {
  // The tangent below runs away at half the sample rate, so the cutoff stops just short of it.
  const double fc = std::clamp(cutoffHz, 10.0, 0.49 * rate);
  const double g = std::tan(kPi * fc / rate);
  const double k = 1.0 / q;
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = x - ic2_;
  const double v1 = a1 * ic1_ + a2 * v3;
  const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  return {static_cast<float>(v2), static_cast<float>(k * v1), static_cast<float>(x - k * v1 - v2)};
}

float OnePole::Lowpass(float x, double cutoffHz, int rate) {
  const double a = 1.0 - std::exp(-kTwoPi * cutoffHz / rate);
  state_ += a * (x - state_);
  return static_cast<float>(state_);
}

void MixInto(Buffer& into, const Buffer& sound, double atSeconds, int rate, float gain) {
  const long start = std::lround(atSeconds * rate);
  for (size_t i = 0; i < sound.size(); ++i) {
    const long at = start + static_cast<long>(i);
    if (at >= 0 && at < static_cast<long>(into.size())) into[at] += gain * sound[i];
  }
}

void MixIntoWrapped(Buffer& into, const Buffer& sound, double atSeconds, int rate, float gain) {
  const long length = static_cast<long>(into.size());
  const long start = std::lround(atSeconds * rate);
  for (size_t i = 0; i < sound.size(); ++i) {
    // The remainder of a negative number is negative, hence the second step: -3 in a loop of 10
    // becomes 7. The loop must not be empty.
    const long at = ((start + static_cast<long>(i)) % length + length) % length;
    into[at] += gain * sound[i];
  }
}

float Peak(const Buffer& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

void ScaleToPeak(Buffer& samples, float peak) {
  const float current = Peak(samples);
  if (current <= 0.0f) return;
  const float gain = peak / current;
  for (float& s : samples) s *= gain;
}

}  // namespace sfxgen
