#include "Storage.h"

namespace sfxgen {

namespace {

// Below this length a clip's WAV is no larger than its Vorbis file.
constexpr double kShortestVorbisSeconds = 0.1;

// Checked by decoding back and comparing each band's level and the error's
// level under it with the rendered sound. The music is tonal and long, so it
// takes most of the download: at 0.1 (about 50 kbit/s) every band keeps its
// level within a few tenths of a decibel, the coding noise stays about 20 dB
// under the music below 2 kHz, and the files are a tenth of their WAV size. The effects are mostly noise, which Vorbis fills with its
// own hiss at low settings (thunder gained 2.5 dB above 5 kHz at 0), and
// their files are mostly headers, so a higher setting costs little.
constexpr float kMusicQuality = 0.1f;
constexpr float kEffectQuality = 0.3f;
// Vorbis knows nothing before a file's first sample, so a loop restarts on
// coding noise of its own. The music's seams sit in a breath, where that
// noise is small; a hum has no breath, and below the top setting its seam
// jumped further than nine in ten of its own steps from sample to sample.
constexpr float kHumQuality = 1.0f;

}  // namespace

Storage StorageFor(const Sound& sound) {
  if (static_cast<double>(sound.samples.size()) < kShortestVorbisSeconds * sound.rate) return {};
  float quality = kEffectQuality;
  if (sound.rate == kMusicRate)
    quality = kMusicQuality;
  else if (sound.loops)
    quality = kHumQuality;
  return {.vorbis = true, .quality = quality, .extension = ".ogg"};
}

}  // namespace sfxgen
