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

// Defeated, the beast roars once more and the roar closes to a moan.
Sound ChimeraFadeOutSlow() {
  const int rate = kEffectRate;
  Buffer roar = Growl({.length = 1.5,
                       .pitchHz = {{0.0, 110.0}, {0.3, 105.0}, {1.5, 70.0}},
                       .mouthHz = {{0.0, 700.0}, {1.5, 350.0}},
                       .rattleHz = 30.0,
                       .breath = 0.45,
                       .attack = 0.1,
                       .release = 1.0},
                      rate, 1401);
  return FinishEffect(std::move(roar), rate, 0.8f);
}

// A short warning growl.
Sound ChimeraFadeOutFast() {
  const int rate = kEffectRate;
  Buffer growl = Growl({.length = 0.5,
                        .pitchHz = {{0.0, 95.0}, {0.5, 75.0}},
                        .mouthHz = {{0.0, 600.0}, {0.5, 420.0}},
                        .attack = 0.03,
                        .release = 0.3},
                       rate, 1501);
  return FinishEffect(std::move(growl), rate, 0.75f);
}

}  // namespace sfxgen
