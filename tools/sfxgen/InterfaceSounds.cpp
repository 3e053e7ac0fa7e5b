#include <cmath>

#include "Dsp.h"
#include "Instruments.h"
#include "Master.h"
#include "Noise.h"
#include "Sounds.h"

namespace sfxgen {

// A light wooden tick: a grain of noise, a short high ping and a little body.
Sound ButtonPress() {
  constexpr double kLength = 0.08;
  const int rate = kEffectRate;
  Buffer out(SampleCount(kLength, rate));
  Noise noise(404);
  OnePole grain;
  Phase ping, body;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const double tick = grain.Highpass(noise.White(), 2500.0, rate) * Strike(t, 0.0003, 0.0015);
    const double click = Sine(ping.Advance(1800.0, rate)) * Strike(t, 0.0003, 0.006);
    const double wood = Sine(body.Advance(620.0, rate)) * Strike(t, 0.0005, 0.012);
    out[i] = static_cast<float>(0.5 * tick + 0.6 * click + 0.4 * wood);
  }
  return FinishEffect(std::move(out), rate, 0.45f);
}

// A bubble popping open, then two small chimes rising a fifth.
Sound ThoughtBubble() {
  constexpr double kLength = 0.4;
  const int rate = kEffectRate;
  Buffer out(SampleCount(kLength, rate));
  Phase pop;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    out[i] = static_cast<float>(Sine(pop.Advance(Glide(t, 0.0, 0.03, 280.0, 1100.0), rate)) * Strike(t, 0.001, 0.018));
  }
  MixInto(out, Bell(MidiToHz(79), 0.07, rate), 0.05, rate, 0.45f);
  MixInto(out, Bell(MidiToHz(86), 0.1, rate), 0.13, rate, 0.55f);
  return FinishEffect(std::move(out), rate, 0.5f);
}

// A tiny sung "ah": harmonics of a voice shaped by the mouth's resonances.
// It has no noise in it, so hundreds in a row never sound harsh, and it
// stays a voice when the game shifts its pitch.
Sound SpeakLetterBlip() {
  constexpr double kLength = 0.05;
  const int rate = kEffectRate;
  struct Formant {
    double hz, width, gain;
  };
  constexpr Formant kMouth[] = {{800.0, 100.0, 1.0}, {1250.0, 120.0, 0.7}, {2700.0, 200.0, 0.3}};
  const auto mouth = [&](double hz) {
    double gain = 0.0;
    for (const Formant& f : kMouth) gain += f.gain / (1.0 + std::pow((hz - f.hz) / (0.5 * f.width), 2.0));
    return gain;
  };
  Buffer out(SampleCount(kLength, rate));
  Phase voice;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const double hz = Glide(t, 0.0, kLength, 240.0, 215.0);
    const double p = voice.Advance(hz, rate);
    double s = 0.0;
    for (int k = 1; k * hz < 4000.0; ++k) s += mouth(k * hz) / k * Sine(k * p);
    out[i] = static_cast<float>(s * Gate(t, kLength, 0.004, 0.03));
  }
  return FinishEffect(std::move(out), rate, 0.45f);
}

// Bells climbing a C major arpeggio, a lyre chord under the top, and a
// scatter of sparkles that thins out as it rings.
Sound PetUnlock() {
  constexpr double kLength = 1.0;
  const int rate = kEffectRate;
  Buffer out(SampleCount(kLength, rate), 0.0f);
  const int climb[] = {84, 88, 91, 96};
  for (int n = 0; n < 4; ++n) MixInto(out, Bell(MidiToHz(climb[n]), 0.12, rate), 0.07 * n, rate, 0.6f);
  MixInto(out, Bell(MidiToHz(100), 0.17, rate), 0.3, rate, 0.7f);
  MixInto(out, Bell(MidiToHz(96), 0.17, rate), 0.3, rate, 0.5f);
  MixInto(out, Pluck(MidiToHz(72), 0.6, rate, {.decay = 0.35}), 0.3, rate, 0.35f);
  MixInto(out, Pluck(MidiToHz(79), 0.6, rate, {.decay = 0.35}), 0.31, rate, 0.3f);

  Noise noise(505);
  for (int s = 0; s < 40; ++s) {
    const double at = noise.Range(0.1, 0.8);
    const double hz = noise.Range(5000.0, 9000.0);
    Buffer ping(SampleCount(0.06, rate));
    for (size_t i = 0; i < ping.size(); ++i) {
      const double t = double(i) / rate;
      ping[i] = static_cast<float>(std::sin(kTwoPi * hz * t) * Strike(t, 0.001, 0.012));
    }
    MixInto(out, ping, at, rate, static_cast<float>(0.12 * std::exp(-(at - 0.1) / 0.3) * noise.Range(0.4, 1.0)));
  }
  return FinishEffect(std::move(out), rate, 0.7f);
}

}  // namespace sfxgen
