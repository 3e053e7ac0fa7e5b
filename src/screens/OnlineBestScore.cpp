/*
 * Passes the run manager's own handler to the game services, and returns without any sign to the
 * caller when nobody is logged in.
 */
#include "screens/OnlineBestScore.h"

#include "core/GameManager.h"
#include "engine/Scene.h"

namespace Orvane {

void RequestOnlineBestScore(GameManager& gameManager) {
  if (!gameManager.GameServices_IsLoggedIn()) return;
  gameManager.scene().services().gameServices->GetPlayerScore(
      eng::Leaderboard::HighScores, gameManager.HighScoreRetrievedHandler());
}

}  // namespace Orvane
