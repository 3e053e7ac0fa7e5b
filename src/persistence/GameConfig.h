#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>


#include "engine/Component.h"
#include "engine/ReportLine.h"
#include "engine/Routine.h"

namespace Orvane {

// The built-in ad-pacing values every launch begins with.
struct GameConfigParams {
  int32_t secondsBetweenAds = 30;
  int32_t minScoreBeforeForcedInterstitials = 10;
  int32_t numGamesNeededBetweenAds = 1;
};

// The ad-pacing values in force.
struct GameConfigValues {
  int32_t secondsBetweenAds;
  int32_t minScoreBeforeForcedInterstitials;
  int32_t numGamesNeededBetweenAds;

  static GameConfigValues From(const GameConfigParams& p) {
    return {p.secondsBetweenAds, p.minScoreBeforeForcedInterstitials, p.numGamesNeededBetweenAds};
  }
};

// Keeps the ad-pacing values and refreshes them from a small text file on the
// game's server at start and whenever the game comes back to the foreground,
// so advertising pressure can change without a new release. The values live
// in memory only. It sits on the run manager's object.
class GameConfig : public eng::Component {
 public:
  static constexpr const char* kTypeName = "GameConfig";
  static constexpr const char* kConfigAddress = "https://orvane.game/config/ads.txt";

  // The live record exists; fetches are refused before that.
  static inline bool gameConfigNewed = false;

  GameConfigParams defaultConfig;
  // Readers before start see the defaults.
  GameConfigValues gameConfig = GameConfigValues::From(defaultConfig);
  // The program's own address, or the operator's from the command line.
  std::string configUrl;
  // A fetch is in flight; further requests are refused until it ends.
  bool loading = false;

  // One fetch: waits across frames for the file and takes what it can read.
  eng::Routine LoadGameConfig();
  // The live values as the automation report shows them, added to `line`.
  void WriteReport(eng::ReportObject line) const;

  void OnCreate() override;
  void Start() override;
  void OnAppFocus(bool focused) override;
  void OnAppPause(bool paused) override;
};

// One comma-separated piece of the file as a 32-bit number: white space
// around it, a leading + or -, decimal digits, nothing else.
std::optional<int32_t> ReadConfigPiece(std::string_view piece);
// Takes each readable one of the first three pieces of `text` into `values`,
// in order; an unreadable piece keeps its value, a missing one ends the
// reading.
void ApplyConfigText(std::string_view text, GameConfigValues& values);

}  // namespace Orvane
