/*
 * Turns seeded noise into effect textures, one sample at a time. Each generator keeps its filters
 * and phases alive across the whole loop, multiplies the filtered noise by an envelope measured in
 * seconds, and scales the result last. The noise is one running sequence, so adding, dropping or
 * reordering draws changes everything after them.
 */
#include "Textures.h"

#include <cmath>

#include "Noise.h"

namespace sfxgen {

namespace {

// Sweeps sound even when they move evenly in pitch, so centres are eased in
// the log of their frequency.
std::vector<Point> InOctaves(const std::vector<Point>& hz) {
  std::vector<Point> octaves;
  // The logarithm needs every centre above zero; `Whoosh` undoes it with `exp2`.
  for (const Point& p : hz) octaves.push_back({p.time, std::log2(p.value)});
  return octaves;
}

Buffer AtFullScale(Buffer samples) {
  ScaleToPeak(samples, 1.0f);
  return samples;
}

}  // namespace

Buffer Whoosh(const WhooshShape& shape, int rate, uint64_t seed) {
  Buffer out(SampleCount(shape.length, rate));
  const std::vector<Point> centre = InOctaves(shape.centreHz);
  Noise noise(seed);
  Svf band;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const double hz = std::exp2(Contour(centre, t));
    out[i] = static_cast<float>(band.Run(noise.White(), hz, shape.q, rate).band *
                                Gate(t, shape.length, shape.attack, shape.release));
  }
  return AtFullScale(std::move(out));
}

Buffer Hiss(double length, int rate, uint64_t seed, double attack, double release) {
  Buffer out(SampleCount(length, rate));
  Noise noise(seed);
  Svf air, sibilance;
  Phase tongue;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const float n = noise.White();
    // Both filters share one noise draw, so the 6 kHz band reinforces the same breath instead of
    // adding a second one.
    const double s = air.Run(n, 3500.0, 0.7, rate).high + 0.8 * sibilance.Run(n, 6000.0, 1.4, rate).band;
    // Dips the level between 1.0 and 0.7, 17 times a second.
    const double flicker = 1.0 - 0.3 * (0.5 + 0.5 * Sine(tongue.Advance(17.0, rate)));
    out[i] = static_cast<float>(s * flicker * Gate(t, length, attack, release));
  }
  return AtFullScale(std::move(out));
}

Buffer Crackle(double length, int rate, uint64_t seed, double sparksPerSecond, double thinning, double centreHz) {
  Buffer out(SampleCount(length, rate));
  Noise noise(seed);
  Svf colour;
  // Per-sample factor that lets a grain fall to 1/e in 0.8 ms, about 18 samples at 22050 Hz.
  const double grainFall = std::exp(-1.0 / (0.0008 * rate));
  double grain = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const double fading = std::exp(-t / thinning);
    // The chance of a spark in this one sample: 1500 a second at 22050 Hz starts near 0.068 and
    // drops to 1/e of that after `thinning` seconds. A new spark replaces what is left of the
    // last, and later ones are weaker as well as rarer.
    if (noise.Unit() < sparksPerSecond * fading / rate) grain = noise.Range(0.3, 1.0) * (0.3 + 0.7 * fading);
    const double spark = grain * noise.White();
    grain *= grainFall;
    out[i] = static_cast<float>(colour.Run(static_cast<float>(spark), centreHz, 0.8, rate).band *
                                SmoothRamp((length - t) / 0.02));
  }
  return AtFullScale(std::move(out));
}

Buffer Rumble(double length, int rate, uint64_t seed, double cutoffHz, const std::vector<Roll>& rolls) {
  Buffer out(SampleCount(length, rate));
  Noise noise(seed);
  Svf first, second;
  OnePole churn;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const float low = first.Run(noise.White(), cutoffHz, 0.7, rate).low;
    // A second low-pass in series steepens the cut, leaving less hiss above the rumble.
    const double deep = second.Run(low, cutoffHz * 1.3, 0.6, rate).low;
    // Slow random churn, so the roll grumbles instead of hissing evenly.
    const double texture = 0.55 + 0.45 * std::tanh(14.0 * churn.Lowpass(noise.White(), 7.0, rate));
    // Rolls add up where they overlap, so a new stroke can rise over the last one's decay.
    double swell = 0.0;
    for (const Roll& r : rolls) swell += r.level * Strike(t - r.at, r.rise, r.decay);
    out[i] = static_cast<float>(deep * texture * swell * SmoothRamp((length - t) / 0.3));
  }
  return AtFullScale(std::move(out));
}

}  // namespace sfxgen
