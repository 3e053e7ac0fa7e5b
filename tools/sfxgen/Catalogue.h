#pragma once

#include <vector>

#include "Sound.h"

namespace sfxgen {

struct CatalogueEntry {
  const char* file;  // written as <file>.wav; the game looks clips up by this name
  Sound (*render)();
};

// Every clip the game plays, in the order of the game's sound ids.
const std::vector<CatalogueEntry>& Catalogue();

}  // namespace sfxgen
