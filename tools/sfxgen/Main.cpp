// sfxgen: renders every sound Orvane plays, mono, as Ogg Vorbis or, for the
// shortest blips, 16-bit WAV.
//   sfxgen <folder> [name...]   (names limit the run to those clips)
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "Catalogue.h"
#include "OggWriter.h"
#include "Storage.h"
#include "WavWriter.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: sfxgen <output folder> [clip name...]\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::set<std::string> wanted(argv + 2, argv + argc);
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) {
    std::fprintf(stderr, "sfxgen: cannot make %s: %s\n", folder.string().c_str(), made.message().c_str());
    return 1;
  }

  int written = 0;
  for (const sfxgen::CatalogueEntry& entry : sfxgen::Catalogue()) {
    if (!wanted.empty() && !wanted.count(entry.file)) continue;
    const sfxgen::Sound sound = entry.render();
    const sfxgen::Storage storage = sfxgen::StorageFor(sound);
    const std::filesystem::path file = folder / (std::string(entry.file) + storage.extension);
    std::string error;
    const bool wrote = storage.vorbis ? sfxgen::WriteOgg(file, sound, storage.quality, error)
                                      : sfxgen::WriteWav(file, sound, error);
    if (!wrote) {
      std::fprintf(stderr, "sfxgen: %s\n", error.c_str());
      return 1;
    }
    // A clip that changed format leaves no stale copy for the game to ship.
    std::error_code ignored;
    std::filesystem::remove(folder / (std::string(entry.file) + (storage.vorbis ? ".wav" : ".ogg")), ignored);
    std::printf("%-32s %6.2f s  %5d Hz  %7ju bytes %s\n", entry.file, double(sound.samples.size()) / sound.rate,
                sound.rate, std::filesystem::file_size(file, ignored), storage.extension);
    ++written;
  }
  if (written == 0) {
    std::fprintf(stderr, "sfxgen: no clip has any of those names\n");
    return 2;
  }
  return 0;
}
