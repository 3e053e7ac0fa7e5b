/*
 * Renders a chord as overlapping plucks, each starting `spreadSeconds` after the one before.
 */
#include "Score.h"

#include <cmath>

#include "Dsp.h"

namespace sfxgen {

Buffer Strum(const std::vector<int>& notes, double hold, int rate, const PluckVoice& voice, double spreadSeconds) {
  Buffer out(SampleCount(hold + voice.release + spreadSeconds * notes.size(), rate), 0.0f);
  for (size_t n = 0; n < notes.size(); ++n) {
    // Dividing by the root of the note count evens out loudness: three notes get about 0.58 each.
    MixInto(out, Pluck(MidiToHz(notes[n]), hold, rate, voice), spreadSeconds * n, rate, static_cast<float>(1.0 / std::sqrt(double(notes.size()))));
  }
  return out;
}

}  // namespace sfxgen
