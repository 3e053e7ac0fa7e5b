#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameServices.h"
#include "engine/PreferenceStore.h"
#include "engine/RepeatedFailure.h"

namespace eng {

// The player's best on each board, as the view shows them.
struct LeaderboardBests {
  int64_t highScores = 0;
  int64_t highStageArcade = 0;
};

// Game services of our own, for a machine that has no platform service: the
// local player signs in (unless the game runs offline) and each board keeps
// the player's best in a file beside the saved progress. Answers come a few
// frames after the request, as they would from a server.
class LocalGameServices : public GameServices {
 public:
  static constexpr int kAnswerDelayFrames = 3;
  using OpenView = std::function<void(const LeaderboardBests&)>;

  // Loads the boards from `file`; a damaged file is set aside and the boards
  // start empty (LoadProblem says so). Offline, sign-in always fails.
  LocalGameServices(std::filesystem::path file, bool offline);

  // One line, empty when the boards loaded cleanly.
  const std::string& LoadProblem() const { return store_.LoadProblem(); }
  // What ShowLeaderboards opens; nothing opens until it is set.
  void SetViewOpener(OpenView open) { openView_ = std::move(open); }
  // The stored best on `board`, 0 when there is none.
  int64_t StoredBest(Leaderboard board) const;
  LeaderboardBests Bests() const;

  bool IsSignedIn() const override { return signedIn_; }
  void SignIn(SignInDone done) override;
  // Keeps the better of the stored best and `score`; a worse score is still
  // a successful post. A score the file cannot hold (beyond 32 bits) or a
  // failed write fails with ScoreSubmitFailed and leaves the board as it was.
  void SubmitScore(int64_t score, Leaderboard board, SubmitDone done) override;
  // Signed out, no answer comes, as from a service that cannot be reached.
  void GetPlayerScore(Leaderboard board, ScoreDone done) override;
  // Signed out, nothing opens.
  void ShowLeaderboards() override;
  void Poll() override;

 private:
  struct Pending {
    int framesLeft;
    std::function<void()> answer;
  };
  void Later(std::function<void()> answer);
  SubmitResult Store(int64_t score, Leaderboard board);

  PreferenceStore store_;
  RepeatedFailure saveFailure_;
  bool offline_;
  bool signedIn_ = false;
  OpenView openView_;
  std::vector<Pending> pending_;
};

}  // namespace eng
