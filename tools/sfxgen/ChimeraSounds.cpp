#include "Creatures.h"
#include "Dsp.h"
#include "Master.h"
#include "Sounds.h"
#include "Textures.h"

namespace sfxgen {

// Claws rake the air: a fast falling whoosh, three scrapes, and a snarl.
Sound ChimeraSwipe() {
  constexpr double kLength = 0.5;
  const int rate = kEffectRate;
  Buffer out(SampleCount(kLength, rate), 0.0f);
  MixInto(out,
          Whoosh({.length = 0.25, .centreHz = {{0.0, 3000.0}, {0.18, 800.0}}, .q = 1.5, .attack = 0.015, .release = 0.17},
                 rate, 1301),
          0.0, rate, 1.0f);
  for (int claw = 0; claw < 3; ++claw) {
    MixInto(out,
            Whoosh({.length = 0.012, .centreHz = {{0.0, 5000.0}, {0.012, 3500.0}}, .q = 2.0, .attack = 0.001,
                    .release = 0.008},
                   rate, 1302 + claw),
            0.04 + 0.015 * claw, rate, 0.45f);
  }
  MixInto(out,
          Growl({.length = 0.45, .pitchHz = {{0.0, 85.0}, {0.2, 95.0}, {0.45, 75.0}}, .mouthHz = {{0.0, 550.0}, {0.45, 420.0}},
                 .attack = 0.04, .release = 0.2},
                rate, 1310),
          0.05, rate, 0.8f);
  return FinishEffect(std::move(out), rate, 0.8f);
}

namespace {

// The chimera melting into the air before it strikes: the lion's growl sinks
// and closes while the serpent hisses and a breath of air rises and thins
// out, all of it fading as the body does. `length` is the fade it goes with.
Sound Vanish(double length, uint64_t seed) {
  const int rate = kEffectRate;
  Buffer out(SampleCount(length + 0.1, rate), 0.0f);
  MixInto(out,
          Growl({.length = length,
                 .pitchHz = {{0.0, 100.0}, {length, 62.0}},
                 .mouthHz = {{0.0, 560.0}, {length, 300.0}},
                 .breath = 0.5,
                 .attack = 0.05,
                 .release = length * 0.7},
                rate, seed),
          0.0, rate, 0.75f);
  MixInto(out,
          Whoosh({.length = length,
                  .centreHz = {{0.0, 500.0}, {length, 3600.0}},
                  .q = 2.5,
                  .attack = length * 0.3,
                  .release = length * 0.55},
                 rate, seed + 1),
          0.0, rate, 0.45f);
  MixInto(out, Hiss(length * 0.6, rate, seed + 2, 0.08, length * 0.4), length * 0.1, rate, 0.3f);
  return FinishEffect(std::move(out), rate, 0.8f);
}

}  // namespace

// The slow fade, at the first attack and now and then after.
Sound ChimeraFadeOutSlow() { return Vanish(1.5, 1401); }

// The quick fade of most attacks: the same, in half the time.
Sound ChimeraFadeOutFast() { return Vanish(0.62, 1501); }

}  // namespace sfxgen
