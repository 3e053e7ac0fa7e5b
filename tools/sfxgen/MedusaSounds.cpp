#include <cmath>

#include "Dsp.h"
#include "Master.h"
#include "Sounds.h"
#include "Textures.h"

namespace sfxgen {

// The snakes of her hair hiss over a cold metallic tone, two notes a
// semitone apart grinding against each other; then her gaze leaves her eyes:
// a buzzing beam whose edge brightens as it shoots out and swells.
Sound MedusaAttack() {
  constexpr double kLength = 1.05;
  constexpr double kGazeAt = 0.2;    // the snakes rear this long before the beam
  constexpr double kGazeFor = 0.8;   // the beam's whole life
  const int rate = kEffectRate;
  Buffer out(SampleCount(kLength, rate), 0.0f);
  Buffer hiss = Hiss(0.6, rate, 1001, 0.06, 0.2);
  MixInto(out, hiss, 0.0, rate, 0.8f);
  Buffer tone(SampleCount(0.6, rate));
  Phase a, b;
  for (size_t i = 0; i < tone.size(); ++i) {
    const double t = double(i) / rate;
    const double shine = 0.25 * std::exp(-t / 0.15);  // the metal edge fades first
    const double pa = a.Advance(330.0, rate);
    const double pb = b.Advance(349.2, rate);
    tone[i] = static_cast<float>((Sine(pa + shine * Sine(1.41 * pa)) + 0.7 * Sine(pb + shine * Sine(1.41 * pb))) *
                                 Strike(t, 0.03, 0.25));
  }
  MixInto(out, tone, 0.0, rate, 0.5f);

  // A low buzz and, a little sharp, its octave.
  constexpr double kBuzzHz = 110.0;
  constexpr double kOctaveHz = 221.8;
  Buffer beam(SampleCount(kGazeFor, rate));
  Phase low, high, shimmer;
  Svf edge;
  for (size_t i = 0; i < beam.size(); ++i) {
    const double t = double(i) / rate;
    const double buzz =
        Saw(low.Advance(kBuzzHz, rate), kBuzzHz, rate) + 0.6 * Saw(high.Advance(kOctaveHz, rate), kOctaveHz, rate);
    const double cutoff = Glide(t, 0.0, kGazeFor * 0.5, 500.0, 2600.0);
    const double swell = 0.75 + 0.25 * SmoothRamp((t - kGazeFor * 0.5) / (kGazeFor * 0.5));
    const double flutter = 0.85 + 0.15 * Sine(shimmer.Advance(23.0, rate));
    beam[i] = static_cast<float>(edge.Run(static_cast<float>(buzz), cutoff, 1.4, rate).band * swell * flutter *
                                 Gate(t, kGazeFor, 0.03, 0.08));
  }
  MixInto(out, beam, kGazeAt, rate, 2.6f);
  return FinishEffect(std::move(out), rate, 0.7f);
}

// Spinning up: the rush climbs and its whirl quickens with every turn.
Sound MedusaFinalSpin() {
  constexpr double kLength = 1.2;
  const int rate = kEffectRate;
  Buffer out = Whoosh({.length = kLength, .centreHz = {{0.0, 250.0}, {kLength, 3000.0}}, .q = 2.5, .attack = 0.7,
                       .release = 0.15},
                      rate, 1101);
  Phase whirl, voice;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const double turning = 0.5 + 0.5 * Sine(whirl.Advance(Glide(t, 0.0, kLength, 5.0, 18.0), rate));
    const double rising = Sine(voice.Advance(Glide(t, 0.0, kLength, 200.0, 800.0), rate)) * Gate(t, kLength, 0.7, 0.15);
    out[i] = static_cast<float>((out[i] + 0.2 * rising) * (0.35 + 0.65 * turning));
  }
  return FinishEffect(std::move(out), rate, 0.8f);
}

// The spin let loose: a rushing charge that drops as it passes, then the hiss.
Sound MedusaFinalSpinAttack() {
  constexpr double kLength = 0.8;
  const int rate = kEffectRate;
  Buffer out(SampleCount(kLength, rate), 0.0f);
  MixInto(out,
          Whoosh({.length = 0.5, .centreHz = {{0.0, 2500.0}, {0.35, 400.0}}, .q = 1.0, .attack = 0.04, .release = 0.3},
                 rate, 1201),
          0.0, rate, 1.0f);
  MixInto(out,
          Whoosh({.length = 0.5, .centreHz = {{0.0, 180.0}, {0.4, 120.0}}, .q = 0.7, .attack = 0.05, .release = 0.3},
                 rate, 1202),
          0.0, rate, 0.6f);
  MixInto(out, Hiss(0.55, rate, 1203, 0.05, 0.3), 0.25, rate, 0.5f);
  return FinishEffect(std::move(out), rate, 0.85f);
}

}  // namespace sfxgen
