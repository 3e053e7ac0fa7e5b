/*
 * Mixes a whole dance loop into one fixed-length buffer. The tune and bells are placed by beats
 * counted from the start of the piece, while the accompaniment is generated bar by bar from the
 * chord table, so the two tables must agree on where each bar begins. The bar pass also collects
 * the chord spans that the pad needs, which is why the pad comes after it. Room and finishing run
 * last, over the complete mix.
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

// Eight bars of 4/4 in G Mixolydian at 160 beats a minute: twelve seconds.
// The last bar lifts to D major, so the turn back to G lands like arriving.
constexpr double kBeatsPerBar = 4.0;
constexpr int kBars = 8;
constexpr double kSecondsPerBeat = 60.0 / 160.0;
constexpr double kLoopSeconds = kBars * kBeatsPerBar * kSecondsPerBeat;

struct Bar {
  int bass;
  std::vector<int> chord;
};
// Bar n starts at beat 4n of `kTune`, so a chord moved here must still fit the melody there. Too
// few rows would still compile, leaving the missing bars with an empty chord and a bass of 0.
const Bar kBarsOfChords[kBars] = {
    {43, {55, 59, 62}},  // G
    {41, {53, 57, 60}},  // F
    {48, {52, 55, 60}},  // C
    {43, {55, 59, 62}},  // G
    {40, {52, 55, 59}},  // Em
    {41, {53, 57, 60}},  // F
    {48, {52, 55, 60}},  // C
    {50, {54, 57, 62}},  // D
};

const std::vector<Note> kTune = {
    {0.0, 1.0, 74},  {1.0, 1.0, 79},  {2.0, 0.5, 77},  {2.5, 0.5, 76},  {3.0, 1.0, 74},                   // bar 1
    {4.0, 1.0, 72},  {5.0, 1.0, 77},  {6.0, 0.5, 76},  {6.5, 0.5, 74},  {7.0, 1.0, 72},                   // bar 2
    {8.0, 0.5, 76},  {8.5, 0.5, 74},  {9.0, 0.5, 72},  {9.5, 0.5, 74},  {10.0, 1.0, 76}, {11.0, 1.0, 79},  // bar 3
    {12.0, 3.0, 74}, {15.0, 0.5, 71}, {15.5, 0.5, 72},                                                   // bar 4
    {16.0, 1.0, 79}, {17.0, 1.0, 76}, {18.0, 1.0, 71}, {19.0, 1.0, 76},                                  // bar 5
    {20.0, 1.5, 77}, {21.5, 0.5, 76}, {22.0, 1.0, 74}, {23.0, 1.0, 72},                                  // bar 6
    {24.0, 0.5, 72}, {24.5, 0.5, 76}, {25.0, 1.0, 79}, {26.0, 1.0, 81}, {27.0, 1.0, 79},                 // bar 7
    {28.0, 1.0, 81}, {29.0, 0.5, 78}, {29.5, 0.5, 79}, {30.0, 1.0, 81}, {31.0, 1.0, 78},                 // bar 8
};

}  // namespace

// Orvane is free: a dancing aulos tune over offbeat lyre strums, a bouncing
// bass, hand drums and tambourine, with bells where the phrases land.
Sound MusicOrvaneEscapesTower() {
  const int rate = kMusicRate;
  const BeatClock clock{kSecondsPerBeat, kLoopLead};
  Buffer loop(SampleCount(kLoopSeconds, rate), 0.0f);
  // Counts up once per drum hit, 13 to a bar, ending at 5103. The order of the drum loops
  // therefore decides which seed each hit gets.
  uint64_t hit = 5000;

  for (const Note& n : kTune) {
    // Sounding 92% of the written length leaves a gap between notes: a one-beat note lasts 0.345 s
    // of its 0.375 s.
    MixIntoWrapped(loop, Reed(MidiToHz(n.midi), clock.Length(n.beats) * 0.92, rate), clock.At(n.beat), rate, 0.3f);
  }
  for (double landing : {12.0, 28.0}) {
    // Bar 4 is G and bar 8 is D, so each pair of bells stays in its chord: 86 then 79 (D, G), and
    // 93 then 86 (A, D).
    const int top = landing < 20.0 ? 86 : 93;
    MixIntoWrapped(loop, Bell(MidiToHz(top), 0.35, rate), clock.At(landing), rate, 0.18f);
    MixIntoWrapped(loop, Bell(MidiToHz(top - 7), 0.35, rate), clock.At(landing + 0.5), rate, 0.14f);
  }

  const PluckVoice bassVoice{.decay = 0.5, .brightness = 0.5, .release = 0.06};
  const PluckVoice strumVoice{.decay = 0.4, .brightness = 0.75, .release = 0.05};
  std::vector<PadChord> padChords;
  for (int bar = 0; bar < kBars; ++bar) {
    const Bar& b = kBarsOfChords[bar];
    const double start = bar * kBeatsPerBar;
    const struct {
      double beat;
      int offset;
      float level;
    } bassLine[] = {{0.0, 0, 1.0f}, {1.5, 7, 0.6f}, {2.0, 0, 0.85f}, {3.0, 12, 0.6f}, {3.5, 7, 0.5f}};
    for (const auto& n : bassLine) {
      MixIntoWrapped(loop, Pluck(MidiToHz(b.bass + n.offset), clock.Length(0.9), rate, bassVoice), clock.At(start + n.beat),
                     rate, 0.4f * n.level);
    }
    // Strums fall at 0.5, 1.5, 2.5 and 3.5, between the drum strokes on the whole beats.
    for (double off = 0.5; off < kBeatsPerBar; off += 1.0) {
      MixIntoWrapped(loop, Strum(b.chord, clock.Length(0.4), rate, strumVoice), clock.At(start + off), rate, 0.25f);
    }
    for (double beat : {0.0, 2.0, 2.5}) {
      MixIntoWrapped(loop, FrameDrumLow(rate, hit++), clock.At(start + beat), rate, beat == 2.5 ? 0.45f : 0.7f);
    }
    for (double beat : {1.0, 3.0}) MixIntoWrapped(loop, FrameDrumHigh(rate, hit++), clock.At(start + beat), rate, 0.35f);
    for (double e = 0.0; e < kBeatsPerBar; e += 0.5) {
      // Halves are exact in binary, so stepping by 0.5 never drifts and this test is reliable.
      const bool offbeat = e - static_cast<int>(e) > 0.0;
      MixIntoWrapped(loop, Tambourine(rate, hit++, 0.06), clock.At(start + e), rate, offbeat ? 0.2f : 0.1f);
    }
    padChords.push_back({clock.At(start), clock.At(start + kBeatsPerBar), b.chord});
  }

  Buffer pad = PadLoop(padChords, kLoopSeconds, rate, {.partials = 6, .brightness = 0.5, .fade = 0.4, .breathsPerLoop = 4.0});
  ScaleToPeak(pad, 1.0f);
  // Reads `pad` by the loop's index, so it must be at least as long; both are sized from
  // `kLoopSeconds` and `rate`.
  for (size_t i = 0; i < loop.size(); ++i) loop[i] += 0.1f * pad[i];

  // Added after the pad so that every voice shares the same room.
  AddRoomWrapped(loop, rate, {.size = 0.6, .damping = 0.45, .wet = 0.2f});
  return FinishLoop(std::move(loop), rate, 0.8f, kLoopLead);
}

}  // namespace sfxgen
