#pragma once

#include "Sound.h"

namespace sfxgen {

// How a clip is kept in the asset folder. Vorbis makes every clip smaller but
// the shortest blips, whose samples weigh less than Vorbis's own headers
// (about 3.5 KB a file); those stay 16-bit WAV.
struct Storage {
  bool vorbis = false;
  float quality = 0;  // libvorbis's scale, -0.1 to 1
  const char* extension = ".wav";
};

Storage StorageFor(const Sound& sound);

}  // namespace sfxgen
