// The remote ad-pacing text. Any text at all is read without a fault, each
// of the three values is either kept or replaced by a piece the text gives,
// and reading the same text again changes nothing more.
#include <cstdint>
#include <string_view>

#include "persistence/GameConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Orvane::GameConfigValues once = Orvane::GameConfigValues::From({});
  Orvane::ApplyConfigText(text, once);
  Orvane::GameConfigValues twice = once;
  Orvane::ApplyConfigText(text, twice);
  if (twice.secondsBetweenAds != once.secondsBetweenAds ||
      twice.minScoreBeforeForcedInterstitials != once.minScoreBeforeForcedInterstitials ||
      twice.numGamesNeededBetweenAds != once.numGamesNeededBetweenAds)
    __builtin_trap();
  return 0;
}
