#include <cmath>

#include "Dsp.h"
#include "Instruments.h"
#include "Master.h"
#include "Noise.h"
#include "Sounds.h"

namespace sfxgen {

// Heard on every tap, so it stays soft and round: a rush of air whose pitch
// rises as the wing pushes down, with a faint flutter of feathers and the
// push of air you feel more than hear.
Sound Flap() {
  constexpr double kLength = 0.16;
  const int rate = kEffectRate;
  Buffer out(SampleCount(kLength, rate));
  Noise noise(101);
  Svf wing, soften;
  Phase flutter, push;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const double centre = t < 0.05 ? Glide(t, 0.0, 0.05, 450.0, 1300.0) : Glide(t, 0.05, kLength, 1300.0, 650.0);
    const double rush = soften.Run(wing.Run(noise.White(), centre, 0.9, rate).band, 3000.0, 0.7, rate).low;
    const double feathers = 1.0 + 0.3 * Sine(flutter.Advance(62.0, rate));
    const double air = Sine(push.Advance(Glide(t, 0.0, 0.06, 120.0, 70.0), rate)) * Strike(t, 0.008, 0.03);
    out[i] = static_cast<float>(rush * feathers * Gate(t, kLength, 0.03, 0.11) + 0.35 * air);
  }
  return FinishEffect(std::move(out), rate, 0.5f);
}

// A two-note chime rising a fifth, with a lyre string under the top note.
Sound Scored() {
  const int rate = kEffectRate;
  Buffer out(SampleCount(0.32, rate), 0.0f);
  MixInto(out, Bell(MidiToHz(81), 0.05, rate), 0.0, rate, 0.55f);
  MixInto(out, Bell(MidiToHz(88), 0.09, rate), 0.065, rate, 1.0f);
  MixInto(out, Pluck(MidiToHz(76), 0.25, rate, {.decay = 0.25, .brightness = 0.7}), 0.065, rate, 0.35f);
  return FinishEffect(std::move(out), rate, 0.6f);
}

// The voice sinks in steps, D-C-A, then slides away as Orvane falls; the
// ground answers with a dull thud.
Sound Die() {
  constexpr double kLength = 1.0;
  constexpr double kThudAt = 0.62;
  const int rate = kEffectRate;
  const std::vector<Point> melody = {{0.0, 74}, {0.15, 74}, {0.2, 72}, {0.31, 72}, {0.36, 69}, {0.42, 69}, {0.78, 62}};
  Buffer out(SampleCount(kLength, rate));
  Noise noise(202);
  Phase voice, vibrato, thump;
  OnePole warm, dirt;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const double sway = 0.25 * SmoothRamp((t - 0.3) / 0.3) * Sine(vibrato.Advance(5.5, rate));
    const double hz = MidiToHz(Contour(melody, t) + sway);
    const double p = voice.Advance(hz, rate);
    const double tone = warm.Lowpass(
        static_cast<float>(Sine(p) + 0.3 * Sine(2.0 * p) + 0.12 * Sine(3.0 * p)), 2000.0, rate);
    const double u = t - kThudAt;
    const double thud = u < 0.0 ? 0.0
                                : Sine(thump.Advance(40.0 + 60.0 * std::exp(-u / 0.04), rate)) * Strike(u, 0.002, 0.12) +
                                      0.6 * dirt.Lowpass(noise.White(), 300.0, rate) * Strike(u, 0.001, 0.04);
    out[i] = static_cast<float>(0.55 * tone * Gate(t, 0.8, 0.02, 0.35) + thud);
  }
  return FinishEffect(std::move(out), rate, 0.8f);
}

// A blow to the body and a quick cartoon "ow" that drops away.
Sound OrvaneHit() {
  constexpr double kLength = 0.3;
  constexpr double kBlipAt = 0.035;
  const int rate = kEffectRate;
  Buffer out(SampleCount(kLength, rate));
  Noise noise(303);
  Phase body, blip;
  OnePole crunch;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const double impact = Sine(body.Advance(60.0 + 90.0 * std::exp(-t / 0.03), rate)) * Strike(t, 0.0015, 0.05);
    const double grit = crunch.Lowpass(noise.White(), 1500.0, rate) * Strike(t, 0.0008, 0.018);
    const double u = t - kBlipAt;
    double ow = 0.0;
    if (u >= 0.0) {
      const double p = blip.Advance(Glide(u, 0.0, 0.14, 880.0, 330.0), rate);
      ow = (Sine(p) + 0.15 * Sine(3.0 * p)) * Gate(u, 0.2, 0.004, 0.08);
    }
    out[i] = static_cast<float>(0.9 * impact + 0.5 * grit + 0.45 * ow);
  }
  return FinishEffect(std::move(out), rate, 0.8f);
}

}  // namespace sfxgen
