#include "engine/OggDecoder.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace eng {

namespace {

constexpr size_t kPageHeaderBytes = 27;
constexpr uint8_t kLastPageFlag = 0x04;
constexpr uint64_t kNoPosition = ~uint64_t{0};
// Everything the decoder allocates comes out of one block of this size: our
// clips need under 200 KB, and a header that asks for more (a count of
// comments in the billions, say) is refused instead of served.
constexpr size_t kDecoderMemoryBytes = 2 << 20;

uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint64_t ReadU64(const uint8_t* p) { return ReadU32(p) | (static_cast<uint64_t>(ReadU32(p + 4)) << 32); }

// The length of a page whose header and segment table are there.
size_t PageBytes(const uint8_t* page) {
  size_t bytes = kPageHeaderBytes + page[26];
  for (int i = 0; i < page[26]; ++i) bytes += page[kPageHeaderBytes + i];
  return bytes;
}

// Walks the pages from the first to the last; `frames` is then the position
// the last page gives, which is the clip's exact length.
std::string CheckPages(std::span<const uint8_t> bytes, uint64_t& frames) {
  if (bytes.empty()) return "empty file";
  size_t at = 0;
  uint32_t serial = 0;
  while (at < bytes.size()) {
    const auto where = [at] { return " at byte " + std::to_string(at); };
    const size_t left = bytes.size() - at;
    const uint8_t* page = bytes.data() + at;
    if (left < 4 || std::string_view(reinterpret_cast<const char*>(page), 4) != "OggS")
      return at == 0 ? "not an Ogg file" : "damaged: no page starts" + where();
    if (left < kPageHeaderBytes || left < kPageHeaderBytes + page[26]) return "truncated page" + where();
    if (page[4] != 0) return "unsupported Ogg version " + std::to_string(page[4]);
    const size_t pageBytes = PageBytes(page);
    if (pageBytes > left) {
      return "truncated page" + where() + " (" + std::to_string(left) + " of " + std::to_string(pageBytes) +
             " bytes)";
    }
    if (OggPageChecksum(bytes.subspan(at, pageBytes)) != ReadU32(page + 22)) return "damaged page" + where();
    if (at == 0)
      serial = ReadU32(page + 14);
    else if (ReadU32(page + 14) != serial)
      return "more than one stream (only a single Vorbis stream is read)";
    at += pageBytes;
    if (page[5] & kLastPageFlag) {
      if (at != bytes.size()) return "bytes after the end of the stream at byte " + std::to_string(at);
      frames = ReadU64(page + 6);
      if (frames == kNoPosition) return "damaged: the last page gives no length";
      return {};
    }
  }
  return "truncated: the stream stops before its last page";
}

// The comment header is the stream's second packet. stb_vorbis trusts the
// lengths in it (a vendor length of -1 has it write before its buffer), so
// they are checked against the packet first. The pages are known whole.
std::string CheckCommentHeader(std::span<const uint8_t> bytes) {
  std::vector<uint8_t> packet;
  int packetsEnded = 0;
  for (size_t at = 0; at < bytes.size() && packetsEnded < 2; at += PageBytes(bytes.data() + at)) {
    const uint8_t* page = bytes.data() + at;
    size_t body = at + kPageHeaderBytes + page[26];
    for (int i = 0; i < page[26] && packetsEnded < 2; ++i) {
      const uint8_t lacing = page[kPageHeaderBytes + i];
      if (packetsEnded == 1) packet.insert(packet.end(), bytes.begin() + body, bytes.begin() + body + lacing);
      body += lacing;
      // A packet goes on across segments of 255 bytes and ends at a shorter one.
      if (lacing < 255) ++packetsEnded;
    }
  }
  const std::string damaged = "damaged comment header";
  if (packetsEnded < 2) return damaged;
  size_t at = 7;  // the packet type and "vorbis"
  const auto readLength = [&](size_t& length) {
    if (packet.size() < at + 4) return false;
    length = ReadU32(packet.data() + at);
    at += 4;
    return true;
  };
  size_t vendor = 0;
  if (!readLength(vendor) || vendor > packet.size() - at) return damaged;
  at += vendor;
  size_t comments = 0;
  if (!readLength(comments)) return damaged;
  for (size_t i = 0; i < comments; ++i) {
    size_t length = 0;
    if (!readLength(length) || length > packet.size() - at) return damaged;
    at += length;
  }
  if (at >= packet.size() || !(packet[at] & 1)) return damaged;
  return {};
}

// A decoded float as a 16-bit sample, rounded half away from zero; anything
// out of range or not a number is held at the nearest limit.
int16_t ToSample(float value) {
  const float scaled = value * 32768.0f;
  if (!(scaled > -32768.0f)) return -32768;
  if (scaled >= 32767.0f) return 32767;
  return static_cast<int16_t>(scaled + (scaled < 0 ? -0.5f : 0.5f));
}

}  // namespace

// Polynomial 0x04C11DB7, most significant bit first, starting at 0.
uint32_t OggPageChecksum(std::span<const uint8_t> page) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t r = i << 24;
      for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  uint32_t crc = 0;
  for (size_t i = 0; i < page.size(); ++i) {
    const uint8_t byte = (i >= 22 && i < 26) ? 0 : page[i];
    crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFF];
  }
  return crc;
}

struct OggVorbisStream::Decoder {
  // Left unfilled: the decoder writes what it uses, and the rest is never touched.
  std::unique_ptr<char[]> memory{new char[kDecoderMemoryBytes]};
  stb_vorbis* vorbis = nullptr;
  ~Decoder() {
    if (vorbis) stb_vorbis_close(vorbis);
  }
};

OggVorbisStream::OggVorbisStream(std::unique_ptr<Decoder> decoder, int channels, int sampleRate, uint64_t frames)
    : decoder_(std::move(decoder)), channels_(channels), sampleRate_(sampleRate), frames_(frames) {}

OggVorbisStream::~OggVorbisStream() = default;

std::unique_ptr<OggVorbisStream> OggVorbisStream::Open(std::span<const uint8_t> bytes, std::string& problem) {
  uint64_t frames = 0;
  problem = CheckPages(bytes, frames);
  if (problem.empty()) problem = CheckCommentHeader(bytes);
  if (!problem.empty()) return nullptr;

  auto decoder = std::make_unique<Decoder>();
  stb_vorbis_alloc arena{decoder->memory.get(), static_cast<int>(kDecoderMemoryBytes)};
  int openError = 0;
  decoder->vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &openError, &arena);
  if (!decoder->vorbis) {
    problem = "not Vorbis audio, or its headers are damaged (decoder error " + std::to_string(openError) + ")";
    return nullptr;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(decoder->vorbis);
  if (info.channels != 1 && info.channels != 2) {
    problem = "unsupported channel count " + std::to_string(info.channels);
    return nullptr;
  }
  if (info.sample_rate == 0 || info.sample_rate > 384000) {
    problem = "bad sample rate " + std::to_string(info.sample_rate);
    return nullptr;
  }
  if (frames > kMaxClipSamples / static_cast<size_t>(info.channels)) {
    problem = "too long (" + std::to_string(frames) + " frames)";
    return nullptr;
  }
  return std::unique_ptr<OggVorbisStream>(
      new OggVorbisStream(std::move(decoder), info.channels, static_cast<int>(info.sample_rate), frames));
}

size_t OggVorbisStream::Read(std::span<int16_t> out, bool loop) {
  const auto channels = static_cast<size_t>(channels_);
  const size_t wanted = out.size() / channels;
  size_t written = 0;
  bool wrappedEmpty = false;
  while (written < wanted) {
    if (position_ == frames_ || ended_) {
      // A loop that comes back to its start without a frame in between has nothing to play.
      if (!loop || wrappedEmpty) break;
      stb_vorbis_seek_start(decoder_->vorbis);
      position_ = 0;
      ended_ = false;
      wrappedEmpty = true;
    }
    const size_t ask = std::min({wanted - written, static_cast<size_t>(frames_ - position_), block_.size() / channels});
    const int got = stb_vorbis_get_samples_float_interleaved(decoder_->vorbis, channels_, block_.data(),
                                                             static_cast<int>(ask * channels));
    if (got <= 0) {
      ended_ = true;  // damaged audio ends the clip where it stops decoding
      continue;
    }
    std::transform(block_.begin(), block_.begin() + static_cast<std::ptrdiff_t>(got * channels),
                   out.begin() + static_cast<std::ptrdiff_t>(written * channels), ToSample);
    written += static_cast<size_t>(got);
    position_ += static_cast<uint64_t>(got);
    wrappedEmpty = false;
  }
  return written;
}

std::string DecodeOgg(std::span<const uint8_t> bytes, AudioClip& clip) {
  std::string problem;
  const std::unique_ptr<OggVorbisStream> stream = OggVorbisStream::Open(bytes, problem);
  if (!stream) return problem;
  const uint64_t frames = stream->frames();
  const auto channels = static_cast<size_t>(stream->channels());
  clip.sampleRate = stream->sampleRate();
  clip.channels = stream->channels();
  clip.frames = static_cast<size_t>(frames);
  // A long clip is read through once, so a damaged one is refused here as a
  // short one is, and kept encoded; a short one is kept decoded.
  const bool keepEncoded = frames > static_cast<uint64_t>(kDecodedClipSeconds * clip.sampleRate);
  std::vector<int16_t> scratch;
  if (keepEncoded) {
    scratch.resize(4096 * channels);
  } else {
    clip.samples.resize(frames * channels);
  }
  uint64_t decoded = 0;
  while (decoded < frames) {
    const std::span<int16_t> into = keepEncoded ? std::span<int16_t>(scratch)
                                                : std::span<int16_t>(clip.samples).subspan(decoded * channels);
    const size_t got = stream->Read(into, /*loop=*/false);
    if (got == 0) break;
    decoded += got;
  }
  if (decoded != frames) {
    clip.samples.clear();
    return "damaged audio: decoded " + std::to_string(decoded) + " of " + std::to_string(frames) + " frames";
  }
  if (keepEncoded) clip.encoded = std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
  return {};
}

}  // namespace eng
