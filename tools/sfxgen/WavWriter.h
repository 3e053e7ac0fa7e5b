#pragma once

#include <filesystem>
#include <string>

#include "Sound.h"

namespace sfxgen {

// Writes 16-bit mono PCM. Returns false and sets `error` when the file
// cannot be written.
bool WriteWav(const std::filesystem::path& file, const Sound& sound, std::string& error);

}  // namespace sfxgen
