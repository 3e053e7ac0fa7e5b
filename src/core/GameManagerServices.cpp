/*
 * Connects the game to the platform's leaderboards: it signs in, posts scores and stages, and
 * merges the player's stored results into the local save. Signing in leads to two separate score
 * requests, and each answer updates and saves the progress by itself, so their order does not
 * matter. Answers can raise the saved values but not lower them. Without a service or a sign-in,
 * the requests do nothing.
 */
#include <algorithm>
#include <iostream>
#include <limits>

#include "core/GameManager.h"
#include "persistence/SaveGame.h"
#include "engine/Scene.h"

namespace Orvane {

namespace {

using eng::Leaderboard;

eng::GameServices* ServicesOf(const GameManager& gm) { return gm.scene().services().gameServices; }

eng::GameServices::SubmitDone SubmitCompleteHandler(GameManager& gm) {
  // The answer may come after the manager is gone, so the callback holds a Ref and tests it
  // instead of keeping a bare pointer.
  return [self = eng::Ref<GameManager>(&gm)](bool success, eng::SubmitResult result) {
    if (self) self->GameServices_SubmitComplete(success, result);
  };
}

}  // namespace

bool GameManager::GameServices_IsLoggedIn() const {
  const eng::GameServices* services = ServicesOf(*this);
  return services && services->IsSignedIn();
}

void GameManager::GameServices_Login() {
  eng::GameServices* services = ServicesOf(*this);
  // A player already signed in is not signed in again, so the stored scores are not fetched a
  // second time either.
  if (!services || GameServices_IsLoggedIn()) return;
  services->SignIn([self = eng::Ref<GameManager>(this)](bool success) {
    if (self) self->GameServices_LoginComplete(success);
  });
}

void GameManager::GameServices_LoginComplete(bool success) {
  if (!success) return;
  eng::GameServices* services = ServicesOf(*this);
  services->GetPlayerScore(Leaderboard::HighScores, HighScoreRetrievedHandler());
  services->GetPlayerScore(Leaderboard::HighStageArcade,
                           [self = eng::Ref<GameManager>(this)](int64_t stage) {
                             if (self) self->GameServices_HighStageArcadeRetrieved(stage);
                           });
}

eng::GameServices::ScoreDone GameManager::HighScoreRetrievedHandler() {
  return [self = eng::Ref<GameManager>(this)](int64_t score) {
    if (self) self->GameServices_HighScoreRetrieved(score);
  };
}

void GameManager::GameServices_ShowLeaderboard() {
  if (GameServices_IsLoggedIn()) ServicesOf(*this)->ShowLeaderboards();
}

void GameManager::GameServices_SubmitScore(int32_t score) {
  // A score reached while signed out is dropped here, not kept for a later sign-in.
  if (!GameServices_IsLoggedIn()) return;
  ServicesOf(*this)->SubmitScore(score, Leaderboard::HighScores, SubmitCompleteHandler(*this));
}

void GameManager::GameServices_SubmitArcadeStage(int32_t stage) {
  if (!GameServices_IsLoggedIn()) return;
  ServicesOf(*this)->SubmitScore(stage, Leaderboard::HighStageArcade, SubmitCompleteHandler(*this));
}

// A failed post is not tried again.
void GameManager::GameServices_SubmitComplete(bool success, eng::SubmitResult result) {
  if (!success) std::cerr << "orvane: leaderboard post failed: " << eng::NameOf(result) << "\n";
}

// The saved record holds 32 bits: a bigger score from elsewhere is kept as the
// biggest it can hold.
void GameManager::GameServices_HighScoreRetrieved(int64_t score) {
  if (score <= saveData.bestScore) return;
  constexpr int64_t kMostSaved = std::numeric_limits<int32_t>::max();
  // The minimum is taken in 64 bits before narrowing: 3000000000 is saved as 2147483647 instead of
  // wrapping round.
  saveData.bestScore = static_cast<int32_t>(std::min(score, kMostSaved));
  // StepDyingCleanup announces pets above this count, so raising it here keeps those earned
  // elsewhere from being shown as new after the next death.
  numPetsUnlocked = GetNumPetsUnlocked(saveData.bestScore);
  SaveGame::Instance->Save();
}

// A stage past the last level still opens ENDLESS but is not a level to start from.
void GameManager::GameServices_HighStageArcadeRetrieved(int64_t stage) {
  if (stage <= saveData.arcadeStage) return;
  // MakeRunCopy uses the saved stage as an index. With 10 levels, finishing the last posts 10:
  // that would be out of range, so arcadeStage stays as it is and just ENDLESS opens.
  if (stage < static_cast<int64_t>(stagesArcadeList.size()))
    saveData.arcadeStage = static_cast<int32_t>(stage);
  saveData.endlessUnlocked = 1;
  SaveGame::Instance->Save();
}

}  // namespace Orvane
