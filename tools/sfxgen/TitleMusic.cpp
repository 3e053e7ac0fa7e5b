#include "Dsp.h"
#include "Instruments.h"
#include "Master.h"
#include "Pad.h"
#include "Reverb.h"
#include "Score.h"
#include "Sounds.h"

namespace sfxgen {

namespace {

// Eight bars of 3/4 in D Dorian at 90 beats a minute: sixteen seconds.
constexpr double kBeatsPerBar = 3.0;
constexpr int kBars = 8;
constexpr double kSecondsPerBeat = 60.0 / 90.0;
constexpr double kLoopSeconds = kBars * kBeatsPerBar * kSecondsPerBeat;

// Low to high: the bass string, then the three an arpeggio walks through.
// The G major chord's B natural is what makes it Dorian.
const std::vector<std::vector<int>> kChords = {
    {50, 57, 62, 65},  // Dm
    {48, 55, 60, 64},  // C
    {43, 55, 59, 62},  // G
    {50, 57, 62, 65},  // Dm
    {41, 57, 60, 65},  // F
    {48, 55, 60, 64},  // C
    {43, 55, 59, 62},  // G
    {45, 57, 60, 64},  // Am, turning back to Dm
};

const std::vector<Note> kMelody = {
    {0.0, 1.5, 74},  {1.5, 0.5, 76},  {2.0, 1.0, 77},                    // bar 1
    {3.0, 1.0, 76},  {4.0, 1.0, 74},  {5.0, 1.0, 72},                    // bar 2
    {6.0, 1.5, 71},  {7.5, 0.5, 72},  {8.0, 1.0, 74},                    // bar 3
    {9.0, 3.0, 69},                                                      // bar 4
    {12.0, 1.0, 72}, {13.0, 1.5, 77}, {14.5, 0.5, 76},                   // bar 5
    {15.0, 1.5, 76}, {16.5, 0.5, 74}, {17.0, 1.0, 72},                   // bar 6
    {18.0, 1.0, 74}, {19.0, 1.5, 79}, {20.5, 0.5, 77},                   // bar 7
    {21.0, 1.5, 76}, {22.5, 0.5, 72}, {23.0, 1.0, 69, 0.85f},            // bar 8
};

}  // namespace

// The title: a calm lyre tune over soft strings and air moving through the
// tower. Everything is mixed round the loop, so its end rings into its start.
Sound MusicGame() {
  const int rate = kMusicRate;
  const BeatClock clock{kSecondsPerBeat, kLoopLead};
  Buffer loop(SampleCount(kLoopSeconds, rate), 0.0f);

  const PluckVoice melodyVoice{.decay = 1.3, .brightness = 0.6, .release = 0.15};
  for (const Note& n : kMelody) {
    MixIntoWrapped(loop, Pluck(MidiToHz(n.midi), clock.Length(n.beats) + 0.3, rate, melodyVoice), clock.At(n.beat), rate,
                   0.5f * n.velocity);
  }

  const PluckVoice bassVoice{.decay = 1.1, .brightness = 0.4, .release = 0.2};
  const PluckVoice arpeggioVoice{.decay = 0.8, .brightness = 0.5, .release = 0.12};
  std::vector<PadChord> padChords;
  for (int bar = 0; bar < kBars; ++bar) {
    const std::vector<int>& chord = kChords[bar];
    const double barBeat = bar * kBeatsPerBar;
    MixIntoWrapped(loop, Pluck(MidiToHz(chord[0]), clock.Length(2.8), rate, bassVoice), clock.At(barBeat), rate, 0.35f);
    const int walk[] = {chord[1], chord[2], chord[3], chord[2]};
    for (int step = 0; step < 4; ++step) {
      MixIntoWrapped(loop, Pluck(MidiToHz(walk[step]), clock.Length(0.9), rate, arpeggioVoice),
                     clock.At(barBeat + 1.0 + 0.5 * step), rate, 0.2f);
    }
    padChords.push_back({clock.At(barBeat), clock.At(barBeat + kBeatsPerBar), {chord[1], chord[2], chord[3]}});
  }

  Buffer pad = PadLoop(padChords, kLoopSeconds, rate, {.partials = 5, .brightness = 0.35, .fade = 0.9});
  ScaleToPeak(pad, 1.0f);
  Buffer wind = WindLoop(kLoopSeconds, rate, 900.0, 1201);
  ScaleToPeak(wind, 1.0f);
  for (size_t i = 0; i < loop.size(); ++i) loop[i] += 0.16f * pad[i] + 0.05f * wind[i];

  AddRoomWrapped(loop, rate, {.size = 0.8, .damping = 0.5, .wet = 0.3f});
  return FinishLoop(std::move(loop), rate, 0.8f, kLoopLead);
}

}  // namespace sfxgen
