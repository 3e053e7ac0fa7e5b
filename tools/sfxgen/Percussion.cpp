/*
 * Synthesises single drum and cymbal hits from filtered noise, in most cases mixed with decaying
 * sine tones. Each function keeps its oscillators and filters as locals that carry state from one
 * sample to the next, so the samples must be computed in order. The seed fixes the noise, so equal
 * arguments give an equal hit. Levels are not normalised here; that is left to the mix.
 */
#include "Percussion.h"

#include <cmath>

#include "Dsp.h"
#include "Noise.h"

namespace sfxgen {

Buffer FrameDrumLow(int rate, uint64_t seed) {
  constexpr double kLength = 0.45;
  Buffer out(SampleCount(kLength, rate), 0.0f);
  Noise noise(seed);
  // Drawn before the noise for the hand, so an extra draw here would change the whole hit.
  const double tune = noise.Range(0.97, 1.03);
  Phase skin, overtone;
  OnePole slap;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    // The pitch drops from 117 Hz towards 62 Hz: with tune at 1 it is about 82 Hz after 35 ms.
    const double hz = tune * (62.0 + 55.0 * std::exp(-t / 0.035));
    const double body = Sine(skin.Advance(hz, rate)) * Strike(t, 0.002, 0.16);
    const double ring = Sine(overtone.Advance(hz * 1.59, rate)) * Strike(t, 0.002, 0.06);
    const double hand = slap.Lowpass(noise.White(), 900.0, rate) * Strike(t, 0.001, 0.018);
    out[i] = static_cast<float>((body + 0.35 * ring + 0.8 * hand) * SmoothRamp((kLength - t) / 0.05));
  }
  return out;
}

Buffer FrameDrumHigh(int rate, uint64_t seed) {
  constexpr double kLength = 0.12;
  Buffer out(SampleCount(kLength, rate), 0.0f);
  Noise noise(seed);
  const double tune = noise.Range(0.96, 1.04);
  Svf crack;
  Phase rim;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    // The noise band and the rim tone share one tune, so a seed shifts both together by up to 4%.
    const double snap = crack.Run(noise.White(), 3400.0 * tune, 1.1, rate).band * Strike(t, 0.0005, 0.022);
    const double tone = Sine(rim.Advance(880.0 * tune, rate)) * Strike(t, 0.0005, 0.014);
    out[i] = static_cast<float>((snap + 0.45 * tone) * SmoothRamp((kLength - t) / 0.02));
  }
  return out;
}

Buffer Tambourine(int rate, uint64_t seed, double decay) {
  // A decay of 0.12 gives 0.62 s; the extra 0.02 s is the closing fade.
  const double length = decay * 5.0 + 0.02;
  Buffer out(SampleCount(length, rate), 0.0f);
  Noise noise(seed);
  Svf hiss;
  // Pairs of small cymbals ring at a few unrelated pitches.
  const double zils[] = {5230.0, 6810.0, 8130.0, 9370.0};
  Phase phases[4];
  const double nyquistGuard = 0.45 * rate;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const double shake = hiss.Run(noise.White(), 7000.0, 0.7, rate).high * Strike(t, 0.002, decay * 0.5);
    double ring = 0.0;
    for (int z = 0; z < 4; ++z) {
      // Pitches too near half the sample rate are left out, as they would alias: at 16000 Hz only
      // the lower two sound.
      if (zils[z] < nyquistGuard) ring += Sine(phases[z].Advance(zils[z], rate));
    }
    ring *= 0.06 * Strike(t, 0.001, decay);
    out[i] = static_cast<float>((0.6 * shake + ring) * SmoothRamp((length - t) / 0.02));
  }
  return out;
}

Buffer Timpani(double hz, int rate, uint64_t seed) {
  struct Mode {
    double ratio, amplitude, decay;
  };
  constexpr Mode kModes[] = {{1.0, 1.0, 0.9}, {1.5, 0.45, 0.55}, {1.99, 0.3, 0.4}, {2.44, 0.15, 0.3}};
  constexpr double kLength = 1.6;
  Buffer out(SampleCount(kLength, rate), 0.0f);
  Noise noise(seed);
  Phase phases[4];
  OnePole mallet;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    // Starts 2.5% sharp and scales every mode alike, so their ratios hold while the pitch settles.
    const double bend = 1.0 + 0.025 * std::exp(-t / 0.05);  // the head slackens after the blow
    double s = 0.0;
    for (int m = 0; m < 4; ++m) {
      s += kModes[m].amplitude * Sine(phases[m].Advance(hz * kModes[m].ratio * bend, rate)) *
           Strike(t, 0.003, kModes[m].decay);
    }
    const double felt = mallet.Lowpass(noise.White(), 1500.0, rate) * Strike(t, 0.001, 0.015);
    out[i] = static_cast<float>((s + 0.7 * felt) * SmoothRamp((kLength - t) / 0.2));
  }
  return out;
}

Buffer CymbalCrash(double seconds, int rate, uint64_t seed) {
  Buffer out(SampleCount(seconds, rate), 0.0f);
  Noise noise(seed);
  Svf wash, shimmer;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    // One draw feeds both filters, so they shape the same noise.
    const float n = noise.White();
    const double bright = wash.Run(n, 4500.0, 0.6, rate).high + 0.6 * shimmer.Run(n, 8000.0, 1.5, rate).band;
    // For 1.5 s the exponential alone would still leave about 8% at the end; the gate's long
    // release closes the rest.
    out[i] = static_cast<float>(bright * Gate(t, seconds, 0.004, seconds * 0.85) * std::exp(-t / (0.4 * seconds)));
  }
  return out;
}

}  // namespace sfxgen
