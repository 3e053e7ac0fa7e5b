#include "persistence/GameConfig.h"

#include <memory>
#include <utility>


#include "engine/HttpClient.h"
#include "engine/Scene.h"

namespace Orvane {

namespace {

// What the fetch hands back to the routine that waits for it. Shared, since
// the fetch may outlive the routine.
struct LoadedFile {
  bool ended = false;
  std::optional<std::string> text;
};

// However the fetch routine ends, even cut short with its object hidden or
// removed, the component can fetch again afterwards.
struct LoadingEnds {
  bool& loading;
  ~LoadingEnds() { loading = false; }
};

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::optional<int32_t> ReadConfigPiece(std::string_view piece) {
  while (!piece.empty() && IsBlank(piece.front())) piece.remove_prefix(1);
  while (!piece.empty() && IsBlank(piece.back())) piece.remove_suffix(1);
  bool negative = false;
  if (!piece.empty() && (piece.front() == '+' || piece.front() == '-')) {
    negative = piece.front() == '-';
    piece.remove_prefix(1);
  }
  if (piece.empty()) return std::nullopt;
  // Leading zeros keep the value small, so the range test stays exact.
  const int64_t limit = negative ? 2147483648LL : 2147483647LL;
  int64_t value = 0;
  for (char c : piece) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > limit) return std::nullopt;
  }
  return static_cast<int32_t>(negative ? -value : value);
}

void ApplyConfigText(std::string_view text, GameConfigValues& values) {
  int32_t* const targets[] = {&values.secondsBetweenAds, &values.minScoreBeforeForcedInterstitials,
                              &values.numGamesNeededBetweenAds};
  for (int32_t* target : targets) {
    const size_t comma = text.find(',');
    if (const auto number = ReadConfigPiece(text.substr(0, comma))) *target = *number;
    if (comma == std::string_view::npos) return;
    text.remove_prefix(comma + 1);
  }
}

void GameConfig::OnCreate() {
  const std::string& operatorUrl = scene().services().configUrlOverride;
  configUrl = operatorUrl.empty() ? kConfigAddress : operatorUrl;
}

void GameConfig::Start() {
  gameConfig = GameConfigValues::From(defaultConfig);
  gameConfigNewed = true;
  StartRoutine(LoadGameConfig());
}

void GameConfig::OnAppFocus(bool focused) {
  if (focused) StartRoutine(LoadGameConfig());
}

void GameConfig::OnAppPause(bool paused) {
  if (!paused) StartRoutine(LoadGameConfig());
}

eng::Routine GameConfig::LoadGameConfig() {
  if (!gameConfigNewed || loading) co_return;
  loading = true;
  const LoadingEnds fetchEnds{loading};
  const auto file = std::make_shared<LoadedFile>();
  // Without a network stack the fetch fails at once.
  if (eng::HttpClient* http = scene().services().http) {
    http->Get(configUrl, [file](std::optional<std::string> text) {
      file->text = std::move(text);
      file->ended = true;
    });
  } else {
    file->ended = true;
  }
  while (!file->ended) co_await eng::NextFrame{};
  if (file->text) ApplyConfigText(*file->text, gameConfig);
}

void GameConfig::WriteReport(eng::ReportObject line) const {
  eng::ReportObject config = line.Object("config");
  config.Set("secondsBetweenAds", gameConfig.secondsBetweenAds);
  config.Set("minScoreBeforeForcedInterstitials", gameConfig.minScoreBeforeForcedInterstitials);
  config.Set("numGamesNeededBetweenAds", gameConfig.numGamesNeededBetweenAds);
}

}  // namespace Orvane
