#pragma once

#include <filesystem>
#include <string>

#include "Sound.h"

namespace sfxgen {

// Writes mono Ogg Vorbis at the given quality (libvorbis's -0.1 to 1 scale).
// Returns false and sets `error` when it cannot encode or write the file.
bool WriteOgg(const std::filesystem::path& file, const Sound& sound, float quality, std::string& error);

}  // namespace sfxgen
