#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace eng {

// The two boards the game posts to, by the ids the game knows them by.
enum class Leaderboard : int32_t { HighScores = 0, HighStageArcade = 1 };

// How a post to a leaderboard ended.
enum class SubmitResult : int32_t {
  NotLoggedIn,
  Success,
  AchievementSubmitFailed,
  AchievementAlreadySubmitted,
  ScoreSubmitFailed,
};
std::string_view NameOf(SubmitResult result);

// Sign-in and leaderboards. Every answer comes later, on the main thread,
// inside a Poll that the frame loop makes once per game frame; the asker may
// be gone by then, so handlers should hold handles, never raw pointers.
class GameServices {
 public:
  using SignInDone = std::function<void(bool signedIn)>;
  using SubmitDone = std::function<void(bool success, SubmitResult result)>;
  using ScoreDone = std::function<void(int64_t score)>;

  virtual ~GameServices() = default;

  virtual bool IsSignedIn() const = 0;
  // `done` is called once with the outcome.
  virtual void SignIn(SignInDone done) = 0;
  // `done` is called once with the outcome.
  virtual void SubmitScore(int64_t score, Leaderboard board, SubmitDone done) = 0;
  // `done` is called with the player's stored score on `board`.
  virtual void GetPlayerScore(Leaderboard board, ScoreDone done) = 0;
  // Opens the leaderboards view over the game.
  virtual void ShowLeaderboards() = 0;
  // Hands out the answers that are due.
  virtual void Poll() = 0;
};

}  // namespace eng
