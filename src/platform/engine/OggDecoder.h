#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/AudioClip.h"

namespace eng {

// Reads an Ogg Vorbis file, mono or stereo, into `clip`: decoded whole, or,
// when it plays longer than kDecodedClipSeconds, read through once and kept
// encoded. Every page must be whole and match its checksum, and the stream
// must reach its last page, so a damaged or cut-off file is refused rather
// than played as noise or cut short. Returns an empty string, or what was
// wrong in a few words.
std::string DecodeOgg(std::span<const uint8_t> bytes, AudioClip& clip);

// Decodes an Ogg Vorbis stream a block at a time, from bytes that outlive it.
class OggVorbisStream {
 public:
  // Checks the pages and headers as DecodeOgg does; nullptr and `problem` set
  // when they are wrong.
  static std::unique_ptr<OggVorbisStream> Open(std::span<const uint8_t> bytes, std::string& problem);
  ~OggVorbisStream();

  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  uint64_t frames() const { return frames_; }  // the stream's length

  // Decodes the next frames into `out` (whole frames, interleaved). With
  // `loop` the first frame follows the last without a gap; without, fewer
  // frames than fit come only at the end, and none after it. Damaged audio
  // ends the stream where it stops decoding.
  size_t Read(std::span<int16_t> out, bool loop);

 private:
  struct Decoder;
  OggVorbisStream(std::unique_ptr<Decoder> decoder, int channels, int sampleRate, uint64_t frames);

  std::unique_ptr<Decoder> decoder_;
  int channels_;
  int sampleRate_;
  uint64_t frames_;
  uint64_t position_ = 0;
  bool ended_ = false;
  std::vector<float> block_ = std::vector<float>(4096 * 2);
};

// Ogg's page checksum: CRC-32 over the whole page with its own checksum
// field read as zeros.
uint32_t OggPageChecksum(std::span<const uint8_t> page);

}  // namespace eng
