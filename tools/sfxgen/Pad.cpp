#include "Pad.h"

#include <cmath>
#include <map>

#include "Dsp.h"
#include "Noise.h"

namespace sfxgen {

namespace {

// How much of a chord sounds at `t`, fading in around its start and out
// around its end; neighbouring chords' fades add up to exactly 1.
double ChordWeight(const PadChord& chord, double t, double loop, double fade) {
  const double length = std::fmod(chord.end - chord.start + loop, loop);
  if (length <= 0.0) return 1.0;  // held right round the loop
  const double since = std::fmod(std::fmod(t - chord.start + 0.5 * fade, loop) + loop, loop) - 0.5 * fade;
  return SmoothRamp((since + 0.5 * fade) / fade) * SmoothRamp((length - since + 0.5 * fade) / fade);
}

double WholeCyclesPerLoop(double hz, double loop) { return std::round(hz * loop) / loop; }

}  // namespace

Buffer PadLoop(const std::vector<PadChord>& chords, double loopSeconds, int rate, const PadVoice& voice) {
  const size_t length = SampleCount(loopSeconds, rate);
  Buffer out(length, 0.0f);
  std::map<int, std::vector<const PadChord*>> chordsByNote;
  for (const PadChord& chord : chords) {
    for (int note : chord.notes) chordsByNote[note].push_back(&chord);
  }
  for (const auto& [note, holders] : chordsByNote) {
    const double hz = MidiToHz(note);
    // Two slightly apart copies of each partial beat slowly: a choir, not a beep.
    struct Partial {
      double hz, amplitude, breath;
    };
    std::vector<Partial> partials;
    for (int k = 1; k <= voice.partials && k * hz < 0.4 * rate; ++k) {
      const double amplitude = std::pow(k, -1.3 - 1.5 * (1.0 - voice.brightness));
      const double breath = (k - 1.0) / std::max(1, voice.partials - 1);
      for (double spread : {-0.18, 0.18}) {
        partials.push_back({WholeCyclesPerLoop(k * hz + spread * k, loopSeconds), 0.5 * amplitude, breath});
      }
    }
    for (size_t i = 0; i < length; ++i) {
      const double t = double(i) / rate;
      double weight = 0.0;
      for (const PadChord* chord : holders) weight += ChordWeight(*chord, t, loopSeconds, voice.fade);
      if (weight <= 0.0) continue;
      const double swell = 0.5 - 0.5 * std::cos(kTwoPi * voice.breathsPerLoop * t / loopSeconds);
      double s = 0.0;
      for (const Partial& p : partials) {
        const double cycles = p.hz * static_cast<double>(i) / rate;
        s += p.amplitude * (1.0 - 0.6 * p.breath * (1.0 - swell)) * std::sin(kTwoPi * (cycles - std::floor(cycles)));
      }
      out[i] += static_cast<float>(weight * s);
    }
  }
  return out;
}

Buffer WindLoop(double loopSeconds, int rate, double centreHz, uint64_t seed) {
  const size_t length = SampleCount(loopSeconds, rate);
  Buffer noise(length);
  Noise source(seed);
  for (float& n : noise) n = source.White();
  // Filtering the noise twice round and keeping the second lap leaves no
  // trace of the filter starting from rest, so the seam is invisible.
  Buffer out(length);
  Svf band;
  for (int lap = 0; lap < 2; ++lap) {
    for (size_t i = 0; i < length; ++i) {
      const double t = double(i) / rate;
      const double gust = 0.5 - 0.5 * std::cos(kTwoPi * 3.0 * t / loopSeconds);
      const double drift = 1.0 + 0.35 * std::sin(kTwoPi * 2.0 * t / loopSeconds);
      out[i] = static_cast<float>(band.Run(noise[i], centreHz * drift, 1.2, rate).band * (0.35 + 0.65 * gust));
    }
  }
  return out;
}

}  // namespace sfxgen
