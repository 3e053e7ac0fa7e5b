#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// Decoded PCM, shared by every source that plays it.
struct AudioClip {
  std::string name;              // file stem, e.g. "flap"
  int sampleRate = 0;
  int channels = 0;              // 1 or 2
  std::vector<int16_t> samples;  // interleaved; emptied once a device holds them
  double Seconds() const;        // length at pitch 1
  int deviceBuffer = -1;         // set by the device when uploaded
  std::size_t deviceFrames = 0;  // the length in frames of what the device holds
};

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
