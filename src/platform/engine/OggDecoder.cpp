#include "engine/OggDecoder.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace eng {

namespace {

constexpr size_t kPageHeaderBytes = 27;
constexpr uint8_t kLastPageFlag = 0x04;
constexpr uint64_t kNoPosition = ~uint64_t{0};

uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint64_t ReadU64(const uint8_t* p) { return ReadU32(p) | (static_cast<uint64_t>(ReadU32(p + 4)) << 32); }

// Ogg's page checksum: CRC-32 over the page with its own checksum field read
// as zeros, polynomial 0x04C11DB7, most significant bit first, starting at 0.
uint32_t PageChecksum(std::span<const uint8_t> page) {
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

// Walks the pages from the first to the last; `frames` is then the position
// the last page gives, which is the clip's exact length.
std::string CheckPages(std::span<const uint8_t> bytes, uint64_t& frames) {
  if (bytes.empty()) return "empty file";
  size_t at = 0;
  uint32_t serial = 0;
  while (at < bytes.size()) {
    const std::string where = " at byte " + std::to_string(at);
    const size_t left = bytes.size() - at;
    const uint8_t* page = bytes.data() + at;
    if (left < 4 || std::string_view(reinterpret_cast<const char*>(page), 4) != "OggS")
      return at == 0 ? "not an Ogg file" : "damaged: no page starts" + where;
    if (left < kPageHeaderBytes || left < kPageHeaderBytes + page[26]) return "truncated page" + where;
    if (page[4] != 0) return "unsupported Ogg version " + std::to_string(page[4]);
    size_t pageBytes = kPageHeaderBytes + page[26];
    for (int i = 0; i < page[26]; ++i) pageBytes += page[kPageHeaderBytes + i];
    if (pageBytes > left) {
      return "truncated page" + where + " (" + std::to_string(left) + " of " + std::to_string(pageBytes) +
             " bytes)";
    }
    if (PageChecksum(bytes.subspan(at, pageBytes)) != ReadU32(page + 22)) return "damaged page" + where;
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

struct CloseVorbis {
  void operator()(stb_vorbis* vorbis) const { stb_vorbis_close(vorbis); }
};

}  // namespace

std::string DecodeOgg(std::span<const uint8_t> bytes, AudioClip& clip) {
  uint64_t frames = 0;
  if (std::string problem = CheckPages(bytes, frames); !problem.empty()) return problem;

  int openError = 0;
  const std::unique_ptr<stb_vorbis, CloseVorbis> vorbis(
      stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &openError, nullptr));
  if (!vorbis) return "not Vorbis audio, or its headers are damaged (decoder error " + std::to_string(openError) + ")";
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
  if (info.channels != 1 && info.channels != 2) return "unsupported channel count " + std::to_string(info.channels);
  if (info.sample_rate == 0 || info.sample_rate > 384000) return "bad sample rate " + std::to_string(info.sample_rate);
  const auto channels = static_cast<uint64_t>(info.channels);
  if (frames > kMaxClipSamples / channels) return "too long (" + std::to_string(frames) + " frames)";

  clip.sampleRate = static_cast<int>(info.sample_rate);
  clip.channels = info.channels;
  clip.samples.assign(frames * channels, 0);
  uint64_t decoded = 0;
  while (decoded < frames) {
    const int got = stb_vorbis_get_samples_short_interleaved(
        vorbis.get(), info.channels, clip.samples.data() + decoded * channels,
        static_cast<int>(std::min<uint64_t>((frames - decoded) * channels, 1 << 20)));
    if (got <= 0) break;
    decoded += static_cast<uint64_t>(got);
  }
  if (decoded != frames) {
    clip.samples.clear();
    return "damaged audio: decoded " + std::to_string(decoded) + " of " + std::to_string(frames) + " frames";
  }
  return {};
}

}  // namespace eng
