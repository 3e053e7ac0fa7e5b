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

// Lets a piece that plays once ring down to silence by `length`.
void FadeOutTail(Buffer& samples, int rate, double length, double fade) {
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] *= static_cast<float>(SmoothRamp((length - double(i) / rate) / fade));
  }
}

// Sustained chords for pieces that play once: the looping pad, given a
// second of spare loop so nothing blends round from the end, and shut off at
// both ends.
Buffer HeldChords(const std::vector<PadChord>& chords, double length, int rate) {
  Buffer pad = PadLoop(chords, length + 1.0, rate, {.partials = 5, .brightness = 0.4, .fade = 0.3});
  pad.resize(SampleCount(length, rate));
  ScaleToPeak(pad, 1.0f);
  for (size_t i = 0; i < pad.size(); ++i) pad[i] *= static_cast<float>(Gate(double(i) / rate, length, 0.25, 1.0));
  return pad;
}

}  // namespace

// After a finished level: IV, V, I in D major on the lyre, warm and unhurried,
// the top line climbing B, C sharp, D into a bell.
Sound MusicGameOver() {
  constexpr double kLength = 3.0;
  const int rate = kMusicRate;
  Buffer out(SampleCount(kLength, rate), 0.0f);
  const PluckVoice strings{.decay = 1.4, .brightness = 0.5, .release = 0.3};
  const PluckVoice tune{.decay = 1.6, .brightness = 0.65, .release = 0.3};
  const struct {
    double at, hold;
    std::vector<int> chord;
    int top;
  } steps[] = {
      {0.0, 0.85, {43, 50, 55, 59, 62}, 71},
      {0.85, 0.65, {45, 52, 57, 61, 64}, 73},
      {1.5, 1.4, {38, 45, 50, 54, 57, 62}, 74},
  };
  std::vector<PadChord> padChords;
  for (const auto& s : steps) {
    MixInto(out, Strum(s.chord, s.hold, rate, strings, 0.03), s.at, rate, 0.6f);
    MixInto(out, Pluck(MidiToHz(s.top), s.hold, rate, tune), s.at + 0.12, rate, 0.5f);
    padChords.push_back({s.at, s.at + s.hold, {s.chord.begin() + 1, s.chord.end()}});
  }
  MixInto(out, Bell(MidiToHz(86), 0.4, rate), 1.62, rate, 0.22f);
  MixInto(out, Bell(MidiToHz(81), 0.4, rate), 1.75, rate, 0.14f);
  MixInto(out, Timpani(MidiToHz(38), rate, 9101), 1.5, rate, 0.25f);
  const Buffer pad = HeldChords(padChords, kLength, rate);
  for (size_t i = 0; i < out.size(); ++i) out[i] += 0.12f * pad[i];

  out = WithRoom(out, rate, {.size = 0.75, .damping = 0.5, .wet = 0.3f}, 0.0);
  FadeOutTail(out, rate, kLength, 0.8);
  return FinishEffect(std::move(out), rate, 0.8f);
}

// A new best: brass calls out a triplet and leaps, lands on a full D major
// chord with timpani and a cymbal, and bells spill down over it.
Sound MusicGameOverNewHighScore() {
  constexpr double kLength = 2.5;
  constexpr double kChordAt = 0.85;
  const int rate = kMusicRate;
  Buffer out(SampleCount(kLength, rate), 0.0f);
  const struct {
    double at, length;
    std::vector<int> notes;
  } calls[] = {
      {0.0, 0.09, {62, 69}},
      {0.1, 0.09, {62, 69}},
      {0.2, 0.09, {62, 69}},
      {0.3, 0.36, {66, 69, 74}},
      {0.7, 0.12, {64, 69}},
      {kChordAt, 1.3, {50, 62, 66, 69, 74, 78}},
  };
  for (const auto& call : calls) {
    for (int note : call.notes) MixInto(out, Brass(MidiToHz(note), call.length, rate), call.at, rate, 0.3f);
  }
  MixInto(out, Timpani(MidiToHz(38), rate, 9201), 0.3, rate, 0.5f);
  MixInto(out, Timpani(MidiToHz(33), rate, 9202), 0.7, rate, 0.4f);
  MixInto(out, Timpani(MidiToHz(38), rate, 9203), kChordAt, rate, 0.6f);
  MixInto(out, CymbalCrash(1.5, rate, 9204), kChordAt, rate, 0.2f);
  const int spill[] = {93, 90, 86, 81};
  for (int n = 0; n < 4; ++n) MixInto(out, Bell(MidiToHz(spill[n]), 0.3, rate), 1.0 + 0.09 * n, rate, 0.16f);

  out = WithRoom(out, rate, {.size = 0.7, .damping = 0.5, .wet = 0.25f}, 0.0);
  FadeOutTail(out, rate, kLength, 0.4);
  return FinishEffect(std::move(out), rate, 0.85f);
}

// A stage cleared: a quick run up the C major chord, then the chord itself
// strummed with a bell on top and a drum under it.
Sound ArcadeStageComplete() {
  constexpr double kLength = 1.5;
  constexpr double kLandAt = 0.4;
  const int rate = kMusicRate;
  Buffer out(SampleCount(kLength, rate), 0.0f);
  const PluckVoice bright{.decay = 0.5, .brightness = 0.75, .release = 0.05};
  const int run[] = {67, 72, 76, 79};
  for (int n = 0; n < 4; ++n) MixInto(out, Pluck(MidiToHz(run[n]), 0.15, rate, bright), 0.09 * n, rate, 0.5f);
  MixInto(out, Strum({60, 64, 67, 72}, 0.9, rate, {.decay = 0.8, .brightness = 0.65, .release = 0.2}), kLandAt, rate, 0.7f);
  MixInto(out, Bell(MidiToHz(84), 0.3, rate), kLandAt, rate, 0.3f);
  MixInto(out, Bell(MidiToHz(88), 0.3, rate), kLandAt + 0.03, rate, 0.2f);
  MixInto(out, FrameDrumLow(rate, 9301), kLandAt, rate, 0.5f);
  MixInto(out, Tambourine(rate, 9302, 0.12), kLandAt, rate, 0.25f);

  out = WithRoom(out, rate, {.size = 0.6, .damping = 0.5, .wet = 0.25f}, 0.0);
  FadeOutTail(out, rate, kLength, 0.35);
  return FinishEffect(std::move(out), rate, 0.8f);
}

}  // namespace sfxgen
