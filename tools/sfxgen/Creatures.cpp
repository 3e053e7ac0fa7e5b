/*
 * Builds animal voices sample by sample: a shape's curves set the pitch, an oscillator mixed with
 * noise makes the raw voice, filters colour it and a Gate fades it in and out. Both voices draw
 * all their noise from one seeded generator, so adding or reordering draws changes the sound. The
 * curves need at least one point.
 */
#include "Creatures.h"

#include <cmath>

#include "Noise.h"

namespace sfxgen {

Buffer Cry(const CryShape& shape, int rate, uint64_t seed) {
  Buffer out(SampleCount(shape.length, rate));
  Noise noise(seed);
  OnePole waver;
  Phase voice, trill;
  Svf throat, breathBand;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    // Slow noise is tiny after the lowpass, so it is boosted; tanh then keeps the drift within
    // 0.35 semitones.
    const double unsteady = 0.35 * std::tanh(30.0 * waver.Lowpass(noise.White(), 15.0, rate));
    const double semitones = Contour(shape.pitch, t) + shape.trillDepth * Sine(trill.Advance(shape.trillHz, rate)) + unsteady;
    const double hz = MidiToHz(semitones);
    const double p = voice.Advance(hz, rate);
    // Feeding the tone back into its own phase adds the harmonics of a syrinx.
    const double tone = Sine(p + 0.18 * Sine(p));
    const double ring = throat.Run(static_cast<float>(tone), 3000.0, 1.5, rate).band;
    // The noise swells and fades with each cycle of the tone, so it sounds like part of the voice.
    const double breath = breathBand.Run(static_cast<float>(noise.White() * (0.5 + 0.5 * Sine(p))), 2.0 * hz, 1.0, rate).band;
    const double s = (1.0 - 0.5 * shape.rasp) * tone + 0.5 * ring + 1.6 * shape.rasp * breath;
    out[i] = static_cast<float>(s * Gate(t, shape.length, shape.attack, shape.release));
  }
  ScaleToPeak(out, 1.0f);
  return out;
}

Buffer Growl(const GrowlShape& shape, int rate, uint64_t seed) {
  Buffer out(SampleCount(shape.length, rate));
  Noise noise(seed);
  OnePole waver, chest;
  Phase throat, sub, rattle;
  Svf lowMouth, highMouth, breathBand;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const double hz = Contour(shape.pitchHz, t) * (1.0 + 0.08 * std::tanh(25.0 * waver.Lowpass(noise.White(), 12.0, rate)));
    // Half-speed buzz under the voice: the rough doubling of a real roar.
    const double buzz = Saw(throat.Advance(hz, rate), hz, rate) + 0.45 * Saw(sub.Advance(0.5 * hz, rate), 0.5 * hz, rate);
    // Loudness swings between 0.1 and 1.0, and the rate drifts by up to 30 percent: 28 Hz stays
    // within 19.6 to 36.4.
    const double rattling = 0.55 + 0.45 * Sine(rattle.Advance(shape.rattleHz * (1.0 + 0.3 * Sine(0.37 * t)), rate));
    const double source = buzz * rattling + shape.breath * noise.White();
    const double mouth = Contour(shape.mouthHz, t);
    const float in = static_cast<float>(source);
    const double s = lowMouth.Run(in, mouth, 3.0, rate).band + 0.6 * highMouth.Run(in, 1.7 * mouth, 4.0, rate).band +
                     0.35 * chest.Lowpass(in, 300.0, rate) + 0.3 * shape.breath * breathBand.Run(in, 900.0, 1.0, rate).band;
    out[i] = static_cast<float>(s * Gate(t, shape.length, shape.attack, shape.release));
  }
  ScaleToPeak(out, 1.0f);
  return out;
}

}  // namespace sfxgen
