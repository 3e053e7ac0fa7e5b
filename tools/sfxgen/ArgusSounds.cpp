#include <cmath>

#include "Dsp.h"
#include "Master.h"
#include "Pad.h"
#include "Sounds.h"
#include "Textures.h"

namespace sfxgen {

// The beam from Argus's eyes: a buzzing hum with a thin whine on top. Every
// frequency in it is a whole number of hertz, so one second holds whole
// cycles of all of them and the loop has no seam.
Sound ArgusLaserLoop() {
  constexpr double kLoop = 1.0;
  const int rate = kEffectRate;
  Buffer out(SampleCount(kLoop, rate), 0.0f);
  const auto at = [](double hz, double t) { return std::sin(kTwoPi * hz * t); };
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const double glow = 0.6 + 0.4 * at(4.0, t);
    double hum = 0.0;
    for (int k = 1; k * 110 < 9000; ++k) hum += (k > 4 ? glow : 1.0) * at(110.0 * k, t) / k;
    double phasing = 0.0;
    for (int k = 1; k <= 8; ++k) phasing += 0.5 * at(111.0 * k, t) / k;
    const double buzz = 1.0 + 0.2 * at(60.0, t);
    const double whine = std::sin(kTwoPi * (1760.0 * t + 0.5 * at(6.0, t)));
    out[i] = static_cast<float>((hum + phasing + 0.25 * at(165.0, t)) * buzz + 0.08 * whine);
  }
  Buffer fizz = WindLoop(kLoop, rate, 5000.0, 2301);
  ScaleToPeak(fizz, 1.0f);
  for (size_t i = 0; i < out.size(); ++i) out[i] += 0.1f * fizz[i];
  return FinishLoop(std::move(out), rate, 0.6f, kLoop);  // a steady hum may start anywhere
}

// Argus arrives: a low dissonant cluster swelling out of a rumble as its
// filter opens, while a faint high shimmer of many eyes opening rises over it.
Sound ArgusEnterScene() {
  constexpr double kLength = 2.0;
  constexpr double kSwellPeak = 1.65;
  const int rate = kEffectRate;
  const int cluster[] = {26, 38, 45, 51};  // D, D, A and a grinding E flat
  Buffer out(SampleCount(kLength, rate), 0.0f);
  Phase phases[8];
  Phase shimmerA, shimmerB, tremolo;
  Svf filter;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    double chord = 0.0;
    for (int n = 0; n < 4; ++n) {
      const double hz = MidiToHz(cluster[n]);
      chord += Saw(phases[2 * n].Advance(hz * 1.003, rate), hz, rate) + Saw(phases[2 * n + 1].Advance(hz / 1.003, rate), hz, rate);
    }
    const double opened = filter.Run(static_cast<float>(0.25 * chord), Glide(t, 0.0, kSwellPeak, 120.0, 1400.0), 1.2, rate).low;
    const double swell = std::pow(SmoothRamp(t / kSwellPeak), 1.5) * SmoothRamp((kLength - t) / (kLength - kSwellPeak));
    const double shimmer = (Sine(shimmerA.Advance(1975.5, rate)) + Sine(shimmerB.Advance(2093.0, rate))) *
                           (0.6 + 0.4 * Sine(tremolo.Advance(6.0, rate))) * Gate(t - 0.8, 1.2, 0.6, 0.4);
    out[i] = static_cast<float>(opened * swell + 0.06 * shimmer);
  }
  MixInto(out, Rumble(kLength, rate, 2401, 90.0, {{0.0, 1.2, 0.8, 1.0}}), 0.0, rate, 0.4f);
  return FinishEffect(std::move(out), rate, 0.85f);
}

}  // namespace sfxgen
