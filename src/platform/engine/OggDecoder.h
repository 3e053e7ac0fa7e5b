#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/AudioClip.h"

namespace eng {

// Decodes a whole Ogg Vorbis file, mono or stereo, into `clip`. Every page
// must be whole and match its checksum, and the stream must reach its last
// page, so a damaged or cut-off file is refused rather than played as noise
// or cut short. Returns an empty string, or what was wrong in a few words.
std::string DecodeOgg(std::span<const uint8_t> bytes, AudioClip& clip);

// Ogg's page checksum: CRC-32 over the whole page with its own checksum
// field read as zeros.
uint32_t OggPageChecksum(std::span<const uint8_t> page);

}  // namespace eng
