/*
 * Renders single notes into fresh buffers, in two ways. Pluck and Bell add up decaying sine
 * partials, while Reed and Brass send buzzing oscillators through filters that shape the tone.
 * None of them scales its result to a set peak, so callers balance the notes by mixing gain. Pluck
 * and Reed seed their noise from the pitch alone, so repeated notes start from the same seed.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"
#include "Noise.h"

namespace sfxgen {

namespace {

// A sine partial with its own exponential decay, stepped by rotation so a
// note with dozens of partials stays cheap and exactly in tune.
struct DecayingPartial {
  DecayingPartial(double hz, double amplitude, double decay, int rate)
      : stepCos(std::cos(kTwoPi * hz / rate)),
        stepSin(std::sin(kTwoPi * hz / rate)),
        fall(std::exp(-1.0 / (decay * rate))),
        level(amplitude) {}
  // Turns the (cosine, sine) pair by one fixed angle per sample, which avoids calling sin each
  // time. The sine starts at 0, so a partial enters without a click.
  double Next() {
    const double value = level * sine;
    // Held aside because the next line still needs the old cosine.
    const double c = cosine * stepCos - sine * stepSin;
    sine = sine * stepCos + cosine * stepSin;
    cosine = c;
    level *= fall;
    return value;
  }
  double stepCos, stepSin, fall, level;
  double cosine = 1.0, sine = 0.0;
};

// Low resonances of a small sound box, as a gain on a partial at `hz`.
double BodyGain(double hz) {
  const auto bump = [hz](double centre, double width) { return std::exp(-std::pow((hz - centre) / width, 2.0)); };
  return 1.0 + 0.7 * bump(280.0, 140.0) + 0.35 * bump(1100.0, 380.0);
}

// Keeps partials below half the sample rate, and never above 9500 Hz: a rate of 16000 gives 7200.
double HighestPartialHz(int rate) { return std::min(0.45 * rate, 9500.0); }

}  // namespace

Buffer Pluck(double hz, double hold, int rate, const PluckVoice& voice) {
  constexpr double kAttack = 0.003;
  constexpr double kStiffness = 1.2e-4;  // real strings run slightly sharp up high
  // A long hold is cut after seven decays, when the fundamental is down to about a thousandth:
  // decay 0.45 rings for 3.15 seconds at most.
  const double ring = std::min(hold + voice.release, 7.0 * voice.decay);
  Buffer out(SampleCount(ring, rate), 0.0f);

  std::vector<DecayingPartial> partials;
  for (int k = 1;; ++k) {
    const double partialHz = k * hz * std::sqrt(1.0 + kStiffness * k * k);
    // This is the loop's only way out, so hz must be above zero.
    if (partialHz >= HighestPartialHz(rate)) break;
    // A partial with a still point where the string is plucked stays silent: at a pluck point of
    // 0.25, the 4th and 8th vanish.
    const double shape = std::abs(std::sin(kPi * k * voice.pluckPoint)) / k;
    const double tilt = std::exp(-(k - 1) * (1.0 - voice.brightness) * 0.35);
    const double amplitude = shape * tilt * BodyGain(partialHz);
    // Skips rather than stops, since louder partials can follow a silent one.
    if (amplitude < 2e-4) continue;
    // Higher partials die sooner: the 10th lasts about a third as long as the 1st.
    const double decay = voice.decay / (1.0 + 0.02 * (k * k - 1));
    partials.emplace_back(partialHz, amplitude, decay, rate);
  }

  Noise noise(static_cast<uint64_t>(hz * 1000.0));
  Svf fingerTone;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    double s = 0.0;
    for (DecayingPartial& p : partials) s += p.Next();
    const double finger = fingerTone.Run(noise.White(), 2500.0, 0.7, rate).low * Strike(t, 0.0005, 0.004);
    const double envelope = SmoothRamp(t / kAttack) * SmoothRamp((ring - t) / voice.release);
    out[i] = static_cast<float>((s + 0.25 * finger) * envelope);
  }
  return out;
}

Buffer Bell(double hz, double decay, int rate) {
  struct Mode {
    double ratio, amplitude, decayShare;
  };
  // Whole-number ratios support the pitch; 2.76, 5.4 and 8.93 fall between harmonics and give the
  // metallic strike, so they fade fastest.
  constexpr Mode kModes[] = {{1.0, 1.0, 1.0},     {2.0, 0.32, 0.55},  {3.0, 0.12, 0.35},
                             {2.76, 0.14, 0.28},  {5.4, 0.05, 0.16},  {8.93, 0.025, 0.09}};
  // After five decays the main mode is below one percent, and the closing ramp takes it to zero.
  const double length = 5.0 * decay;
  Buffer out(SampleCount(length, rate), 0.0f);
  std::vector<DecayingPartial> partials;
  for (const Mode& m : kModes) {
    if (hz * m.ratio < HighestPartialHz(rate)) partials.emplace_back(hz * m.ratio, m.amplitude, decay * m.decayShare, rate);
  }
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    double s = 0.0;
    for (DecayingPartial& p : partials) s += p.Next();
    out[i] = static_cast<float>(s * SmoothRamp(t / 0.0015) * SmoothRamp((length - t) / 0.03));
  }
  return out;
}

Buffer Reed(double hz, double seconds, int rate) {
  Buffer out(SampleCount(seconds, rate), 0.0f);
  Noise noise(static_cast<uint64_t>(hz * 7919.0));
  Phase phase;
  Phase vibrato;
  Svf body;
  Svf nasal;
  Svf breathBand;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    // Vibrato waits 0.15 seconds and is full by 0.45, so short notes stay straight. Its depth is
    // about a tenth of a semitone.
    const double wobble = 0.006 * SmoothRamp((t - 0.15) / 0.3) * Sine(vibrato.Advance(5.3, rate));
    const double f = hz * (1.0 + wobble);
    const double p = phase.Advance(f, rate);
    // Both waves share one phase, so they stay locked together and do not beat.
    const double tone = 0.7 * Pulse(p, f, rate, 0.32) + 0.3 * Saw(p, f, rate);
    const double filtered = body.Run(static_cast<float>(tone), 2600.0, 0.7, rate).low;
    const double honk = nasal.Run(static_cast<float>(filtered), 1250.0, 2.0, rate).band;
    const double breath = breathBand.Run(noise.White(), 2200.0, 0.8, rate).band;
    const double envelope = Gate(t, seconds, 0.035, 0.07);
    out[i] = static_cast<float>((filtered + 0.6 * honk + 0.05 * breath) * envelope);
  }
  return out;
}

Buffer Brass(double hz, double seconds, int rate) {
  Buffer out(SampleCount(seconds, rate), 0.0f);
  Phase a, b, vibrato;
  Svf filter;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const double wobble = 0.004 * SmoothRamp((t - 0.25) / 0.25) * Sine(vibrato.Advance(5.5, rate));
    // The two saws sit slightly above and below the note, so they beat slowly: at 440 Hz they are
    // about 2 Hz apart.
    const double fa = hz * (1.0 + wobble) * 1.0023;
    const double fb = hz * (1.0 + wobble) / 1.0023;
    const double tone = Saw(a.Advance(fa, rate), fa, rate) + Saw(b.Advance(fb, rate), fb, rate);
    // The lip buzz opens up fast and settles: bright "blat", then a round tone.
    const double opening = SmoothRamp(t / 0.05) * (0.55 + 0.45 * std::exp(-t / 0.12));
    // Tied to the pitch so that low and high notes keep a similar colour. The cutoff starts at 1.2
    // times hz, is near 7.1 times at 50 ms and settles towards 5.
    const double cutoff = hz * (1.2 + 7.0 * opening);
    const double filtered = filter.Run(static_cast<float>(0.5 * tone), cutoff, 0.8, rate).low;
    out[i] = static_cast<float>(filtered * Gate(t, seconds, 0.025, 0.09));
  }
  return out;
}

}  // namespace sfxgen
