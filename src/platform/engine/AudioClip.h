#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// A sound, shared by every source that plays it: decoded, or for a long one
// (music) its file, decoded as it plays.
struct AudioClip {
  std::string name;              // file stem, e.g. "flap"
  int sampleRate = 0;
  int channels = 0;              // 1 or 2
  std::vector<int16_t> samples;  // interleaved; emptied once a device holds them
  // The Ogg Vorbis file of a long clip, which keeps no samples: decoded whole,
  // the music alone would hold megabytes for as long as the game runs.
  std::shared_ptr<const std::vector<uint8_t>> encoded;
  double Seconds() const;        // length at pitch 1
  int deviceBuffer = -1;         // set by the device when uploaded
  std::size_t frames = 0;        // the length once there are no samples
};

// Clips that play longer are kept encoded.
constexpr double kDecodedClipSeconds = 5.0;

// The largest sound file read: over six minutes of CD-quality stereo WAV.
constexpr size_t kMaxSoundFileBytes = 64 << 20;
// The most samples a clip decodes to, whatever its format: what the largest
// WAV holds, so a small compressed file cannot claim the memory of hours.
constexpr size_t kMaxClipSamples = kMaxSoundFileBytes / sizeof(int16_t);

// Reads a sound file by its extension: ".wav" as RIFF/WAVE 16-bit PCM,
// ".ogg" as Ogg Vorbis, decoded whole; a regular file of at most
// kMaxSoundFileBytes, mono or stereo. On failure returns nullptr and sets
// `error` to one line naming the file and what was wrong.
std::shared_ptr<AudioClip> LoadAudioClip(const std::filesystem::path& file, std::string& error);

}  // namespace eng
