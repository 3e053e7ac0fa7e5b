// The Ogg Vorbis reader. Whatever a file holds, decoding it neither crashes
// nor hangs: it gives a mono or stereo clip of whole frames, or one line of
// what was wrong. Every page found gets a checksum that matches it first, so
// that the changes reach the Vorbis decoder behind the page check.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/OggDecoder.h"

namespace {

void Check(bool holds) {
  if (!holds) __builtin_trap();
}

void Reseal(std::vector<uint8_t>& bytes) {
  for (size_t at = 0; at + 27 <= bytes.size();) {
    size_t size = 27 + bytes[at + 26];
    if (at + size > bytes.size()) return;
    for (int i = 0; i < bytes[at + 26]; ++i) size += bytes[at + 27 + i];
    if (at + size > bytes.size()) return;
    const uint32_t crc = eng::OggPageChecksum(std::span<const uint8_t>(bytes).subspan(at, size));
    for (int i = 0; i < 4; ++i) bytes[at + 22 + i] = static_cast<uint8_t>(crc >> (8 * i));
    at += size;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  Reseal(bytes);
  eng::AudioClip clip;
  const std::string problem = eng::DecodeOgg(bytes, clip);
  Check(problem.find('\n') == std::string::npos);
  if (!problem.empty()) return 0;
  Check(clip.channels == 1 || clip.channels == 2);
  Check(clip.sampleRate > 0);
  Check(clip.samples.size() % static_cast<size_t>(clip.channels) == 0);
  Check(clip.samples.size() <= eng::kMaxClipSamples);
  if (clip.encoded) {
    // A clip kept encoded is decoded as it plays, looping: past its end too.
    Check(clip.samples.empty());
    std::string ignored;
    const auto stream = eng::OggVorbisStream::Open(*clip.encoded, ignored);
    Check(stream != nullptr);
    std::vector<int16_t> block(4096 * static_cast<size_t>(clip.channels));
    const uint64_t wanted = std::min<uint64_t>(2 * clip.frames, 1 << 20);
    for (uint64_t read = 0; read < wanted;) {
      const size_t got = stream->Read(block, /*loop=*/true);
      Check(got <= 4096);
      if (got == 0) break;
      read += got;
    }
  }
  return 0;
}
