/*
 * Reads a sound file whole into memory and turns it into an AudioClip, or gives one line of text
 * saying what was wrong. The extension picks the decoder: Ogg goes to DecodeOgg, while WAV is
 * decoded here in two passes, FindChunks recording where the fmt and data chunks lie and DecodePcm
 * checking the format before it copies samples. The WAV steps return an empty string for success,
 * and LoadAudioClip puts the file name in front of any problem.
 */
#include "engine/AudioClip.h"

#include <cstring>
#include <optional>
#include <span>

#include "engine/OggDecoder.h"
#include "engine/RegularFile.h"

namespace eng {

double AudioClip::Seconds() const {
  if (sampleRate <= 0 || channels <= 0) return 0.0;
  // Stereo samples are interleaved, so 88200 of them at 44100 Hz are 44100 frames, or one second.
  // Once the samples are gone, `frames` gives the length instead.
  const std::size_t length = samples.empty() ? frames : samples.size() / channels;
  return static_cast<double>(length) / sampleRate;
}

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// WAV is little-endian whatever the machine is, so bytes are assembled by hand.
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// Each byte is widened to unsigned first, as shifting a top byte of 0x80 or more by 24 would not
// fit a signed int.
uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
bool HasTag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

struct ChunkSpan {
  size_t offset = 0;
  size_t size = 0;
};

struct WavLayout {
  std::optional<ChunkSpan> format;
  std::optional<ChunkSpan> data;
};

// Walks the chunk list; returns an empty string or what was wrong.
std::string FindChunks(std::span<const uint8_t> bytes, WavLayout& layout) {
  if (bytes.empty()) return "empty file";
  if (bytes.size() < 12 || !HasTag(bytes.data(), "RIFF")) return "not a RIFF file";
  if (!HasTag(bytes.data() + 8, "WAVE")) return "a RIFF file but not WAVE";
  size_t at = 12;
  while (bytes.size() - at >= 8) {
    const uint8_t* header = bytes.data() + at;
    const size_t size = ReadU32(header + 4);
    const size_t bodyAt = at + 8;
    const size_t available = bytes.size() - bodyAt;
    const std::string id(reinterpret_cast<const char*>(header), 4);
    if (id == "data" || id == "fmt ") {
      if (size > available) {
        return "truncated " + std::string(id == "data" ? "data" : "fmt") + " chunk (" +
               std::to_string(available) + " of " + std::to_string(size) + " bytes)";
      }
      (id == "data" ? layout.data : layout.format) = ChunkSpan{bodyAt, size};
    }
    // Stopping here keeps `at` within the file: a body smaller than what is left reaches the end
    // at most, even with its pad byte, so the unsigned subtraction in the loop condition never
    // wraps. A chunk of another kind that claims too much just ends the walk.
    if (size >= available) break;
    at = bodyAt + size + (size & 1);  // chunks are padded to an even length
  }
  if (!layout.format) return "no fmt chunk";
  if (!layout.data) return "no data chunk";
  return {};
}

std::string DecodePcm(std::span<const uint8_t> bytes, const WavLayout& layout, AudioClip& clip) {
  const ChunkSpan format = *layout.format;
  if (format.size < 16) return "fmt chunk too short (" + std::to_string(format.size) + " bytes)";
  const uint8_t* fmt = bytes.data() + format.offset;
  uint16_t tag = ReadU16(fmt);
  // An extensible header holds the actual format code at byte 24, hence the 26 bytes needed; a
  // shorter one keeps 0xFFFE and is refused below.
  if (tag == kFormatExtensible && format.size >= 26) tag = ReadU16(fmt + 24);
  const int channels = ReadU16(fmt + 2);
  const uint32_t sampleRate = ReadU32(fmt + 4);
  const int bits = ReadU16(fmt + 14);
  if (tag != kFormatPcm) return "unsupported format " + std::to_string(tag) + " (only 16-bit PCM is read)";
  if (bits != 16) return "unsupported " + std::to_string(bits) + "-bit samples (only 16-bit PCM is read)";
  if (channels != 1 && channels != 2) return "unsupported channel count " + std::to_string(channels);
  if (sampleRate == 0 || sampleRate > 384000) return "bad sample rate " + std::to_string(sampleRate);

  const ChunkSpan data = *layout.data;
  const size_t frameBytes = 2 * static_cast<size_t>(channels);
  // A stereo frame is 4 bytes, so 6 bytes of data would leave half a frame and are refused.
  if (data.size % frameBytes != 0) return "data chunk ends part way through a frame";

  clip.sampleRate = static_cast<int>(sampleRate);
  clip.channels = channels;
  clip.samples.resize(data.size / 2);
  const uint8_t* pcm = bytes.data() + data.offset;
  for (size_t i = 0; i < clip.samples.size(); ++i) {
    clip.samples[i] = static_cast<int16_t>(ReadU16(pcm + 2 * i));
  }
  return {};
}

std::string DecodeWav(std::span<const uint8_t> bytes, AudioClip& clip) {
  WavLayout layout;
  std::string problem = FindChunks(bytes, layout);
  if (problem.empty()) problem = DecodePcm(bytes, layout, clip);
  return problem;
}

}  // namespace

std::shared_ptr<AudioClip> LoadAudioClip(const std::filesystem::path& file, std::string& error) {
  const std::filesystem::path extension = file.extension();
  const bool ogg = extension == ".ogg";
  // The comparison is case-sensitive, so "flap.WAV" is refused before the file is read.
  if (!ogg && extension != ".wav") {
    error = file.string() + ": not a sound file the game reads (.wav or .ogg)";
    return nullptr;
  }
  const RegularFile read = ReadRegularFile(file, kMaxSoundFileBytes);
  if (read.outcome != RegularFile::Outcome::Read) {
    error = file.string() + ": cannot open file" + (read.problem.empty() ? "" : ": it " + read.problem);
    return nullptr;
  }
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(read.bytes.data()), read.bytes.size());

  auto clip = std::make_shared<AudioClip>();
  const std::string problem = ogg ? DecodeOgg(bytes, *clip) : DecodeWav(bytes, *clip);
  // A clip that failed to decode is dropped here, so callers get either a complete clip or null.
  if (!problem.empty()) {
    error = file.string() + ": " + problem;
    return nullptr;
  }
  clip->name = file.stem().string();
  return clip;
}

}  // namespace eng
