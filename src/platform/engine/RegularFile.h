#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace eng {

// The bytes of a file that the game reads from disk: the player's saved
// files, scene data and assets.
struct RegularFile {
  enum class Outcome { Read, Missing, Refused };
  Outcome outcome = Outcome::Missing;
  std::string bytes;
  // Why a file that is there was not read, e.g. "is not a regular file".
  std::string problem;
};

// Reads `file` if it is a regular file of at most `maxBytes`. Anything else
// (a folder, a FIFO, a device, a file too large) is refused without being
// read, and never blocks: a FIFO cannot hang the start, nor a link to a
// device fill the memory. Never throws.
RegularFile ReadRegularFile(const std::filesystem::path& file, size_t maxBytes);
// The same checks for a file that something else reads later (a font, a
// picture the renderer decodes): Read means it may be, with no bytes taken.
RegularFile ExamineRegularFile(const std::filesystem::path& file, size_t maxBytes);

}  // namespace eng
