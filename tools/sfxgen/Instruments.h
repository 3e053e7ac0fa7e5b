#pragma once

#include "Sound.h"

namespace sfxgen {

// A gut-strung lyre: partials of a string plucked near its end, the higher
// ones dying sooner, with the hum of a small wooden body.
struct PluckVoice {
  double decay = 0.9;        // seconds for the fundamental to fall by e
  double brightness = 0.55;  // 0 dull .. 1 bright
  double pluckPoint = 0.14;  // where along the string it is plucked
  double release = 0.08;     // how fast a finger damps it after `hold`
};
Buffer Pluck(double hz, double hold, int rate, const PluckVoice& voice = {});

// A small bell or chime: a few inharmonic partials over a clear fundamental.
Buffer Bell(double hz, double decay, int rate);

// An aulos-like double reed for leads: nasal, with breath and a late vibrato.
Buffer Reed(double hz, double seconds, int rate);

// A bright brass section note for fanfares.
Buffer Brass(double hz, double seconds, int rate);

}  // namespace sfxgen
