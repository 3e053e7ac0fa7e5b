/*
 * Builds a loop by mixing every voice into one buffer that already has the loop's full length. A
 * single pass over the bar table lays down tune, bass, strums and drums through a shared beat
 * clock, and gathers the chord spans for the pad. The pad needs all of those spans, so it is
 * rendered after the pass; the room then goes over the whole mix before the finishing step.
 */
#include <cstdint>

#include "Dsp.h"
#include "Instruments.h"
#include "Master.h"
#include "Pad.h"
#include "Percussion.h"
#include "Reverb.h"
#include "Score.h"
#include "Sounds.h"

namespace sfxgen {

namespace {

// Four bars of 4/4 in C major at 128 beats a minute: 7.5 seconds.
constexpr double kBeatsPerBar = 4.0;
constexpr int kBars = 4;
constexpr double kSecondsPerBeat = 60.0 / 128.0;
constexpr double kLoopSeconds = kBars * kBeatsPerBar * kSecondsPerBeat;

struct Bar {
  int bass;
  std::vector<int> chord;
  int tune[7];  // four eighths, a quarter, two eighths
};
const Bar kBarsOfTune[kBars] = {
    {48, {60, 64, 67}, {76, 79, 84, 79, 88, 86, 84}},  // C
    {45, {57, 60, 64}, {81, 84, 88, 84, 86, 84, 83}},  // Am
    {41, {57, 60, 65}, {77, 81, 84, 81, 86, 84, 81}},  // F
    {43, {59, 62, 67}, {79, 83, 86, 83, 86, 83, 79}},  // G
};
// Onsets in beats within a bar, paired by index with `Bar::tune`: the gap from 2.0 to 3.0 is the
// quarter.
constexpr double kTuneBeats[7] = {0.0, 0.5, 1.0, 1.5, 2.0, 3.0, 3.5};

}  // namespace

// A new pet: a music-box tune on bells, doubled softly on the lyre, with a
// skipping bass and light hand percussion.
Sound MusicPetUnlock() {
  const int rate = kMusicRate;
  const BeatClock clock{kSecondsPerBeat, kLoopLead};
  Buffer loop(SampleCount(kLoopSeconds, rate), 0.0f);
  // Each drum hit takes the next seed, 12 to a bar, so this runs from 7000 to 7047. Reordering the
  // drum loops or adding hits changes how later ones sound.
  uint64_t hit = 7000;

  const PluckVoice echoVoice{.decay = 0.3, .brightness = 0.7, .release = 0.05};
  const PluckVoice bassVoice{.decay = 0.45, .brightness = 0.45, .release = 0.06};
  const PluckVoice strumVoice{.decay = 0.35, .brightness = 0.7, .release = 0.05};
  std::vector<PadChord> padChords;
  for (int bar = 0; bar < kBars; ++bar) {
    const Bar& b = kBarsOfTune[bar];
    const double start = bar * kBeatsPerBar;
    for (int n = 0; n < 7; ++n) {
      const double at = clock.At(start + kTuneBeats[n]);
      MixIntoWrapped(loop, Bell(MidiToHz(b.tune[n]), 0.22, rate), at, rate, 0.4f);
      // An octave under the bell, and held 0.45 of a beat (about 0.21 s) even on the quarter.
      MixIntoWrapped(loop, Pluck(MidiToHz(b.tune[n] - 12), clock.Length(0.45), rate, echoVoice), at, rate, 0.15f);
    }
    const struct {
      double beat;
      // Semitones above the bar's root: over C (48) the line is 48, 55, 48, 60.
      int offset;
    } bassLine[] = {{0.0, 0}, {1.5, 7}, {2.0, 0}, {3.0, 12}};
    for (const auto& n : bassLine) {
      MixIntoWrapped(loop, Pluck(MidiToHz(b.bass + n.offset), clock.Length(0.8), rate, bassVoice), clock.At(start + n.beat),
                     rate, 0.35f);
    }
    for (double beat : {1.0, 3.0}) {
      MixIntoWrapped(loop, Strum(b.chord, clock.Length(0.5), rate, strumVoice), clock.At(start + beat), rate, 0.2f);
    }
    for (double beat : {0.0, 2.0}) MixIntoWrapped(loop, FrameDrumLow(rate, hit++), clock.At(start + beat), rate, 0.45f);
    for (double beat : {1.0, 3.0}) MixIntoWrapped(loop, FrameDrumHigh(rate, hit++), clock.At(start + beat), rate, 0.2f);
    for (double e = 0.0; e < kBeatsPerBar; e += 0.5) {
      MixIntoWrapped(loop, Tambourine(rate, hit++, 0.035), clock.At(start + e), rate, 0.09f);
    }
    padChords.push_back({clock.At(start), clock.At(start + kBeatsPerBar), b.chord});
  }

  Buffer pad = PadLoop(padChords, kLoopSeconds, rate, {.partials = 4, .brightness = 0.4, .fade = 0.4});
  // Levelled first, so the 0.08 below sets the pad's peak however many partials it has.
  ScaleToPeak(pad, 1.0f);
  for (size_t i = 0; i < loop.size(); ++i) loop[i] += 0.08f * pad[i];

  AddRoomWrapped(loop, rate, {.size = 0.5, .damping = 0.5, .wet = 0.18f});
  return FinishLoop(std::move(loop), rate, 0.75f, kLoopLead);
}

}  // namespace sfxgen
