#include "Master.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Dsp.h"

namespace sfxgen {

namespace {

constexpr double kFadeInSeconds = 0.0015;
constexpr double kFadeOutSeconds = 0.012;

// Rounds off peaks so a loud chord does not dictate the level of the rest.
void SoftSaturate(Buffer& samples) {
  constexpr float kDrive = 1.4f;
  ScaleToPeak(samples, 1.0f);
  for (float& s : samples) s = std::tanh(kDrive * s) / std::tanh(kDrive);
}

}  // namespace

Sound FinishEffect(Buffer samples, int rate, float peak) {
  OnePole dc;
  for (float& s : samples) s = dc.Highpass(s, 20.0, rate);
  ScaleToPeak(samples, peak);
  const size_t fadeIn = std::min(samples.size(), SampleCount(kFadeInSeconds, rate));
  const size_t fadeOut = std::min(samples.size(), SampleCount(kFadeOutSeconds, rate));
  for (size_t i = 0; i < fadeIn; ++i) samples[i] *= static_cast<float>(SmoothRamp(double(i) / fadeIn));
  for (size_t i = 0; i < fadeOut; ++i) {
    samples[samples.size() - 1 - i] *= static_cast<float>(SmoothRamp(double(i) / fadeOut));
  }
  return {rate, std::move(samples)};
}

Sound FinishLoop(Buffer samples, int rate, float peak, double searchSeconds) {
  const float mean = static_cast<float>(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size());
  for (float& s : samples) s -= mean;
  SoftSaturate(samples);
  ScaleToPeak(samples, peak);
  // The start should be quiet and slow-moving on both sides of the seam:
  // a zero crossing on a steep edge would still sound like a tick.
  const size_t length = samples.size();
  const size_t search = std::min(length, SampleCount(searchSeconds, rate));
  size_t start = 0;
  float best = std::abs(samples[0]) + std::abs(samples[length - 1]);
  for (size_t k = 1; k < search; ++k) {
    const float edge = std::abs(samples[k]) + std::abs(samples[k - 1]);
    if (edge < best) {
      best = edge;
      start = k;
    }
  }
  std::rotate(samples.begin(), samples.begin() + start, samples.end());
  return {rate, std::move(samples), /*loops=*/true};
}

}  // namespace sfxgen
