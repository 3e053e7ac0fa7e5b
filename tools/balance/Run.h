#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace balance {

// One flight to measure: a level of ARCADE from its own saved start, or ENDLESS.
struct Flight {
  std::optional<int> level;  // 1-based; none for ENDLESS
  uint64_t seed = 1;
};

// How the game is run for a flight.
struct GameSetup {
  std::string binary;
  std::string assets;  // empty: the game's own
  std::vector<std::string> pilotOptions;
};

// What one flight came to. Times are seconds from the first flap.
struct Outcome {
  bool finished = false;  // the level's end was reached (never in ENDLESS)
  std::optional<double> firstHit;
  std::optional<double> death;
  std::string deathStage;  // the stage type he died in
  int score = 0;
  double flown = 0;  // seconds of flight the run lasted
};

// Flies it, headless, from a fresh data folder that is removed after.
// False with the reason when the game could not be run.
bool Fly(const Flight& flight, const GameSetup& setup, Outcome& out, std::string& error);

}  // namespace balance
