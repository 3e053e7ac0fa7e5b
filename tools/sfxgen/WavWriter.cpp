/*
 * Turns a sound's float samples into a complete RIFF/WAVE image in memory, then writes it to disk
 * in one call. The Put helpers append bytes in little-endian order whatever the host's own order,
 * so the calls must follow the exact field order of the format.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace sfxgen {

namespace {

void PutU16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const Sound& sound, std::string& error) {
  const auto dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
  std::vector<uint8_t> bytes;
  bytes.reserve(44 + dataBytes);
  PutTag(bytes, "RIFF");
  // Counts what follows this field: the 44-byte header less the 8 bytes of tag and size, plus the
  // samples.
  PutU32(bytes, 36 + dataBytes);
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  PutU32(bytes, 16);
  PutU16(bytes, 1);  // PCM
  PutU16(bytes, 1);  // mono
  PutU32(bytes, static_cast<uint32_t>(sound.rate));
  PutU32(bytes, static_cast<uint32_t>(sound.rate * 2));
  PutU16(bytes, 2);
  PutU16(bytes, 16);
  PutTag(bytes, "data");
  PutU32(bytes, dataBytes);
  for (float s : sound.samples) {
    // Clamping first holds a sample of 1.5 at 32767; unclamped, 49151 would not fit the int16_t
    // cast.
    const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    PutU16(bytes, static_cast<uint16_t>(static_cast<int16_t>(value)));
  }

  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    error = file.string() + ": cannot write";
    return false;
  }
  return true;
}

}  // namespace sfxgen
