#include <cmath>

#include "Creatures.h"
#include "Dsp.h"
#include "Master.h"
#include "Noise.h"
#include "Sounds.h"
#include "Textures.h"

namespace sfxgen {

namespace {

// The split-second tearing of air at the strike itself.
Buffer Crack(double length, int rate, uint64_t seed, double brightHz) {
  Buffer out(SampleCount(length, rate));
  Noise noise(seed);
  OnePole lowCut, highCut;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const double burst = Strike(t, 0.0004, 0.008) + 0.6 * Strike(t - 0.014, 0.0004, 0.01);
    const double n = highCut.Lowpass(lowCut.Highpass(noise.White(), 300.0, rate), brightHz, rate);
    out[i] = static_cast<float>(n * burst);
  }
  ScaleToPeak(out, 1.0f);
  return out;
}

}  // namespace

// A white-hot crack, the buzz of the bolt, then sparks crackling away.
Sound Lightning() {
  constexpr double kLength = 0.6;
  const int rate = kEffectRate;
  Buffer out(SampleCount(kLength, rate), 0.0f);
  Noise noise(606);
  Buffer zap(SampleCount(0.25, rate));
  Phase buzz;
  OnePole zapCut;
  for (size_t i = 0; i < zap.size(); ++i) {
    const double t = double(i) / rate;
    const double hz = 120.0 + noise.Range(-15.0, 15.0);
    zap[i] = static_cast<float>(zapCut.Highpass(Saw(buzz.Advance(hz, rate), hz, rate), 600.0, rate) * Strike(t, 0.002, 0.06));
  }
  Buffer boom(SampleCount(0.5, rate));
  OnePole deep;
  for (size_t i = 0; i < boom.size(); ++i) {
    boom[i] = static_cast<float>(deep.Lowpass(noise.White(), 150.0, rate) * Strike(double(i) / rate, 0.003, 0.12));
  }
  ScaleToPeak(boom, 1.0f);
  MixInto(out, Crack(0.1, rate, 607, 9000.0), 0.0, rate, 1.0f);
  MixInto(out, zap, 0.0, rate, 0.35f);
  MixInto(out, boom, 0.0, rate, 0.55f);
  MixInto(out, Crackle(kLength - 0.01, rate, 608, 1800.0, 0.15, 3000.0), 0.01, rate, 0.6f);
  return FinishEffect(std::move(out), rate, 0.9f);
}

// Thunder a few miles off: a soft crack, rolls echoing round the tower, and
// a harpy shrieking somewhere in the storm.
Sound ThunderHarpyStage() {
  constexpr double kLength = 2.5;
  const int rate = kEffectRate;
  Buffer out(SampleCount(kLength, rate), 0.0f);
  MixInto(out, Crack(0.12, rate, 701, 1800.0), 0.03, rate, 0.45f);
  // The deep roll carries the weight; a thinner one above it is what a
  // phone's small speaker can actually play.
  const std::vector<Roll> rolls = {
      {0.0, 0.08, 0.35, 1.0}, {0.35, 0.12, 0.5, 0.8}, {0.8, 0.15, 0.45, 0.6}, {1.25, 0.2, 0.45, 0.45}, {1.7, 0.2, 0.35, 0.25}};
  MixInto(out, Rumble(kLength - 0.02, rate, 702, 320.0, rolls), 0.02, rate, 1.0f);
  MixInto(out, Rumble(kLength - 0.02, rate, 704, 750.0, rolls), 0.02, rate, 0.3f);
  Buffer shriek = Cry({.length = 0.5, .pitch = {{0.0, 91}, {0.1, 98}, {0.5, 90}}, .trillHz = 9.0, .trillDepth = 0.8,
                       .rasp = 0.3},
                      rate, 703);
  OnePole far;
  for (float& s : shriek) s = far.Lowpass(s, 3000.0, rate);
  const double echoes[][2] = {{0.9, 0.16}, {1.09, 0.08}, {1.28, 0.04}};
  for (const auto& echo : echoes) MixInto(out, shriek, echo[0], rate, static_cast<float>(echo[1]));
  return FinishEffect(std::move(out), rate, 0.85f);
}

// The gods' own thunder, right overhead: a hard crack with sparks, a boom
// you feel, then long deep rolls.
Sound ThunderGodStage() {
  constexpr double kLength = 3.0;
  const int rate = kEffectRate;
  Buffer out(SampleCount(kLength, rate), 0.0f);
  MixInto(out, Crack(0.12, rate, 801, 7000.0), 0.02, rate, 0.9f);
  MixInto(out, Crackle(0.3, rate, 802, 900.0, 0.1, 2500.0), 0.03, rate, 0.35f);
  Buffer boom(SampleCount(1.2, rate));
  Phase sub;
  for (size_t i = 0; i < boom.size(); ++i) {
    const double t = double(i) / rate;
    boom[i] = static_cast<float>(Sine(sub.Advance(38.0 + 20.0 * std::exp(-t / 0.1), rate)) * Strike(t, 0.01, 0.35));
  }
  MixInto(out, boom, 0.02, rate, 0.6f);
  const std::vector<Roll> rolls = {
      {0.0, 0.05, 0.5, 1.0}, {0.45, 0.15, 0.6, 0.85}, {1.0, 0.2, 0.6, 0.7}, {1.6, 0.25, 0.5, 0.5}, {2.1, 0.25, 0.35, 0.3}};
  MixInto(out, Rumble(kLength - 0.03, rate, 803, 170.0, rolls), 0.03, rate, 1.0f);
  MixInto(out, Rumble(kLength - 0.03, rate, 804, 550.0, rolls), 0.03, rate, 0.35f);
  return FinishEffect(std::move(out), rate, 0.95f);
}

}  // namespace sfxgen
