#include "screens/RunInfoHud.h"

#include <string>

#include "core/GameManager.h"
#include "core/Tags.h"
#include "engine/FieldReader.h"
#include "engine/Scene.h"
#include "engine/TextTemplate.h"

namespace Orvane {

namespace {

using GameState = GameManager::GameState;

// From the walk out of the tower to the end of the fall; not while the hero
// flies off after a level, when the record already names the next one.
bool InALevel(GameState state) {
  switch (state) {
    case GameState::ORVANE_LEAVES_TOWER_INIT:
    case GameState::ORVANE_LEAVES_TOWER_RUN:
    case GameState::ORVANE_LEAVES_TOWER_CLEANUP:
    case GameState::WAIT_FOR_FLAP_INIT:
    case GameState::WAIT_FOR_FLAP:
    case GameState::PLAYING:
    case GameState::DYING_INIT:
    case GameState::DYING_RUN:
      return true;
    default:
      return false;
  }
}

}  // namespace

void RunInfoHud::Start() {
  eng::GameObject* holder = scene().FindWithTag(tags::kGameManager);
  gameManager_ = holder ? holder->GetComponent<GameManager>() : nullptr;
}

void RunInfoHud::Update() {
  if (!gameManager_) return;
  ShowBest(*gameManager_);
  ShowLevel(*gameManager_);
}

// Beside the score, so it shows exactly while the score does.
void RunInfoHud::ShowBest(const GameManager& gm) {
  const int32_t best = gm.saveData.bestScore;
  const bool shown = gm.gameMode == GameManager::GameMode::ENDLESS &&
                     gm.textScore->gameObject().activeSelf() && best > 0;
  textBest->gameObject().SetActive(shown);
  if (shown) textBest->text = eng::FillIn(bestText, {{"best", std::to_string(best)}});
}

void RunInfoHud::ShowLevel(const GameManager& gm) {
  // The record names the next level from the moment the last stage is
  // passed, and through a fall in the pause that follows.
  const bool recordMovedOn = gm.LevelCompleteWaiting() || gm.gameState == GameState::DYING_INIT ||
                             gm.gameState == GameState::DYING_RUN;
  if (!recordMovedOn || levelFlown_ < 0) levelFlown_ = gm.saveData.arcadeStage;
  const int32_t level = levelFlown_;
  const bool shown = gm.gameMode == GameManager::GameMode::ARCADE && InALevel(gm.gameState) &&
                     level >= 0 && level < static_cast<int32_t>(gm.stagesArcadeList.size());
  textLevel->gameObject().SetActive(shown);
  if (!shown) return;
  textLevel->text = eng::FillIn(
      levelText, {{"level", std::to_string(level + 1)},
                  {"name", gm.stagesArcadeList[static_cast<size_t>(level)].name}});
}

void RunInfoHud::Reflect(eng::FieldReader& f) {
  f.Required("textBest", textBest);
  f.Required("textLevel", textLevel);
  f.Field("bestText", bestText);
  f.Field("levelText", levelText);
  f.NeedsTagged<GameManager>(tags::kGameManager);
}

}  // namespace Orvane
