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

// Eight bars of 7/8 (grouped 2+2+3, a limping dance step) in E Phrygian,
// eighth notes at 300 a minute: 11.2 seconds. The beat here is the eighth.
constexpr int kEighthsPerBar = 7;
constexpr int kBars = 8;
constexpr double kSecondsPerEighth = 0.2;
constexpr double kLoopSeconds = kBars * kEighthsPerBar * kSecondsPerEighth;

// Each bar's root. F over E is the Phrygian half step the whole fight leans on.
constexpr int kRoots[kBars] = {40, 40, 41, 40, 40, 40, 38, 41};

// The riff, moved bodily with the root so it slides a semitone at a time.
constexpr int kRiffRise[kEighthsPerBar] = {24, 25, 27, 25, 24, 19, 20};
constexpr int kRiffAnswer[kEighthsPerBar] = {24, 25, 27, 29, 27, 25, 24};

// The reed comes in for the second half: held notes pressing on the half steps.
const std::vector<Note> kLead = {
    {28.0, 4.0, 71}, {32.0, 3.0, 72},  // bar 5
    {35.0, 4.0, 71}, {39.0, 3.0, 69},  // bar 6
    {42.0, 4.0, 69}, {46.0, 3.0, 67},  // bar 7
    {49.0, 4.0, 65}, {53.0, 3.0, 64},  // bar 8
};

}  // namespace

// Boss fights: frame drums and tambourine driving the 7/8, a plucked bass,
// a restless riff, and an aulos wailing over the top.
Sound MusicBossLoop() {
  const int rate = kMusicRate;
  const BeatClock clock{kSecondsPerEighth, kLoopLead};
  Buffer loop(SampleCount(kLoopSeconds, rate), 0.0f);
  uint64_t hit = 3000;

  const PluckVoice bassVoice{.decay = 0.45, .brightness = 0.55, .release = 0.05};
  const PluckVoice riffVoice{.decay = 0.35, .brightness = 0.85, .release = 0.04};
  std::vector<PadChord> drone;
  for (int bar = 0; bar < kBars; ++bar) {
    const double start = bar * kEighthsPerBar;
    const int root = kRoots[bar];
    const bool last = bar == kBars - 1;

    // Low strokes open each group; the last bar doubles up into the turn.
    for (int e : {0, 2, 4}) MixIntoWrapped(loop, FrameDrumLow(rate, hit++), clock.At(start + e), rate, 0.9f);
    if (bar % 4 == 3) MixIntoWrapped(loop, FrameDrumLow(rate, hit++), clock.At(start + 5), rate, 0.6f);
    for (int e : {1, 3, 5, 6}) MixIntoWrapped(loop, FrameDrumHigh(rate, hit++), clock.At(start + e), rate, e == 6 ? 0.5f : 0.35f);
    if (last) {
      for (double e = 4.5; e < 7.0; e += 0.5) MixIntoWrapped(loop, FrameDrumHigh(rate, hit++), clock.At(start + e), rate, 0.3f);
    }
    for (int e = 0; e < kEighthsPerBar; ++e) {
      const bool accent = e == 0 || e == 2 || e == 4;
      MixIntoWrapped(loop, Tambourine(rate, hit++, 0.05), clock.At(start + e), rate, accent ? 0.22f : 0.12f);
    }

    const struct {
      int eighth, offset;
      float level;
    } bassLine[] = {{0, 0, 1.0f}, {2, 0, 0.8f}, {3, 12, 0.5f}, {4, 0, 0.9f}, {5, 7, 0.6f}, {6, 12, 0.5f}};
    for (const auto& b : bassLine) {
      MixIntoWrapped(loop, Pluck(MidiToHz(root + b.offset), clock.Length(0.9), rate, bassVoice), clock.At(start + b.eighth),
                     rate, 0.45f * b.level);
    }

    const int* riff = bar % 2 == 0 ? kRiffRise : kRiffAnswer;
    for (int e = 0; e < kEighthsPerBar; ++e) {
      MixIntoWrapped(loop, Pluck(MidiToHz(root + riff[e]), clock.Length(0.8), rate, riffVoice), clock.At(start + e), rate,
                     e == 0 ? 0.3f : 0.22f);
    }
    drone.push_back({clock.At(start), clock.At(start + kEighthsPerBar), {root - 12, root - 5, root}});
  }

  for (const Note& n : kLead) {
    MixIntoWrapped(loop, Reed(MidiToHz(n.midi), clock.Length(n.beats) - 0.02, rate), clock.At(n.beat), rate, 0.28f);
  }
  MixIntoWrapped(loop, CymbalCrash(1.6, rate, 3999), clock.At(0.0), rate, 0.12f);

  Buffer pad = PadLoop(drone, kLoopSeconds, rate, {.partials = 6, .brightness = 0.25, .fade = 0.3, .breathsPerLoop = 4.0});
  ScaleToPeak(pad, 1.0f);
  for (size_t i = 0; i < loop.size(); ++i) loop[i] += 0.2f * pad[i];

  AddRoomWrapped(loop, rate, {.size = 0.5, .damping = 0.5, .wet = 0.15f});
  return FinishLoop(std::move(loop), rate, 0.8f, kLoopLead);
}

}  // namespace sfxgen
