#pragma once

#include <vector>

#include "Instruments.h"
#include "Sound.h"

namespace sfxgen {

struct Note {
  double beat;   // from the start of the piece
  double beats;  // how long it is held
  int midi;
  float velocity = 1.0f;
};

// Turns beats into seconds at a steady tempo, `offset` seconds in.
struct BeatClock {
  double secondsPerBeat;
  double offset = 0.0;
  double At(double beat) const { return offset + beat * secondsPerBeat; }
  double Length(double beats) const { return beats * secondsPerBeat; }
};

// A chord brushed across the strings from the lowest note up.
Buffer Strum(const std::vector<int>& notes, double hold, int rate, const PluckVoice& voice, double spreadSeconds = 0.012);

}  // namespace sfxgen
