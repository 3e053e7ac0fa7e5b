#pragma once


// The start screen and the game-over panel both look for a better best score
// stored online.
namespace Orvane {

class GameManager;

// With a signed-in player, asks the game services for the player's score on
// the HighScores board; the run manager takes in a better one when it comes.
void RequestOnlineBestScore(GameManager& gameManager);

}  // namespace Orvane
