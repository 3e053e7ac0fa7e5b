#include <cmath>

#include "Creatures.h"
#include "Dsp.h"
#include "Master.h"
#include "Noise.h"
#include "Reverb.h"
#include "Sounds.h"
#include "Textures.h"

namespace sfxgen {

// A great burning wing: a deep whoosh and thump, with flame roaring and
// sparks spitting off the feathers.
Sound PhoenixFlap() {
  constexpr double kLength = 0.3;
  const int rate = kEffectRate;
  Buffer out = Whoosh({.length = kLength, .centreHz = {{0.0, 300.0}, {0.1, 900.0}, {kLength, 400.0}}, .q = 0.8,
                       .attack = 0.05, .release = 0.2},
                      rate, 1601);
  Noise noise(1602);
  Phase thump;
  OnePole flame, flicker;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const double beat = Sine(thump.Advance(45.0 + 25.0 * std::exp(-t / 0.05), rate)) * Strike(t, 0.004, 0.06);
    const double gusting = 0.5 + 0.5 * std::tanh(20.0 * flicker.Lowpass(noise.White(), 40.0, rate));
    const double roar = 4.0 * flame.Lowpass(noise.White(), 1200.0, rate) * gusting * Gate(t, kLength, 0.03, 0.2);
    out[i] += static_cast<float>(0.6 * beat + 0.35 * roar);
  }
  MixInto(out, Crackle(kLength, rate, 1603, 1500.0, 0.15, 3000.0), 0.0, rate, 0.3f);
  return FinishEffect(std::move(out), rate, 0.8f);
}

// A high, ringing eagle's cry with a fifth below it, as if a choir of birds
// answered, left to echo off the tower's stone.
Sound PhoenixSpecialBirdSound() {
  const int rate = kEffectRate;
  const CryShape call = {.length = 0.88,
                         .pitch = {{0.0, 94}, {0.09, 101}, {0.4, 100}, {0.85, 91}},
                         .trillHz = 7.0,
                         .trillDepth = 0.35,
                         .rasp = 0.2,
                         .attack = 0.02,
                         .release = 0.25};
  CryShape below = call;
  for (Point& p : below.pitch) p.value -= 7.0;
  Buffer cry = Cry(call, rate, 1701);
  MixInto(cry, Cry(below, rate, 1702), 0.0, rate, 0.3f);
  return FinishEffect(WithRoom(cry, rate, {.size = 0.6, .damping = 0.5, .wet = 0.35f}, 0.12), rate, 0.85f);
}

}  // namespace sfxgen
