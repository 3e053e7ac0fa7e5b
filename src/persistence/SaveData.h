#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Orvane {

// The player's progress and options: integers, flags as 0 and 1. The record
// in memory is the truth; SaveGame writes it whole after each change.
struct SaveData {
  int32_t numGamesPlayed = 0;
  int32_t bestScore = 0;
  int32_t musicOn = 1;
  int32_t soundFXOn = 1;
  int32_t ratedGameState = 0;
  int32_t ratedGameDayOfYear = 1;
  int32_t selectedPet = 0;
  int32_t arcadeStage = 0;
  int32_t endlessUnlocked = 0;
  int32_t arcadeDeaths = 0;
  // 1: the death flash and the camera shake are the gentle ones.
  int32_t reduceFlashing = 0;

  // Every field back to its default; the rating day becomes `today`.
  void ResetToDefaults(int32_t today);

  // The fields by name, in record order.
  using Field = std::pair<std::string_view, int32_t SaveData::*>;
  static constexpr std::array<Field, 11> kFields{{
      {"numGamesPlayed", &SaveData::numGamesPlayed},
      {"bestScore", &SaveData::bestScore},
      {"musicOn", &SaveData::musicOn},
      {"soundFXOn", &SaveData::soundFXOn},
      {"ratedGameState", &SaveData::ratedGameState},
      {"ratedGameDayOfYear", &SaveData::ratedGameDayOfYear},
      {"selectedPet", &SaveData::selectedPet},
      {"arcadeStage", &SaveData::arcadeStage},
      {"endlessUnlocked", &SaveData::endlessUnlocked},
      {"arcadeDeaths", &SaveData::arcadeDeaths},
      {"reduceFlashing", &SaveData::reduceFlashing},
  }};
};

}  // namespace Orvane
