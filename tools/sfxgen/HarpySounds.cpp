#include "Creatures.h"
#include "Master.h"
#include "Sounds.h"

namespace sfxgen {

// A harpy diving: a shriek that leaps up, trills hard and sags as it passes.
Sound HarpyAttack() {
  const int rate = kEffectRate;
  Buffer cry = Cry({.length = 0.5,
                    .pitch = {{0.0, 89}, {0.07, 100}, {0.25, 98}, {0.45, 93}},
                    .trillHz = 28.0,
                    .trillDepth = 0.6,
                    .rasp = 0.5,
                    .attack = 0.012,
                    .release = 0.12},
                   rate, 901);
  return FinishEffect(std::move(cry), rate, 0.7f);
}

}  // namespace sfxgen
