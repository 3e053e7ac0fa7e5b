/*
 * Answers leaderboard requests from a local store and delivers the callbacks a few polls later.
 * Requests queue a closure through Later, and Poll counts it down and runs it, so nothing is
 * answered unless Poll keeps being called. The sign-in flag gates submitting, reading and showing,
 * and it changes only when a queued sign-in answer runs.
 */
#include "services/LocalGameServices.h"

#include <limits>
#include <utility>

namespace eng {

namespace {

std::string KeyOf(Leaderboard board) {
  return board == Leaderboard::HighScores ? "HighScores" : "HighStageArcade";
}

bool FitsTheFile(int64_t score) {
  return score >= std::numeric_limits<int32_t>::min() &&
         score <= std::numeric_limits<int32_t>::max();
}

}  // namespace

LocalGameServices::LocalGameServices(std::filesystem::path file, bool offline)
    : store_(std::move(file), "Leaderboards"), offline_(offline) {}

int64_t LocalGameServices::StoredBest(Leaderboard board) const {
  return store_.GetInt(KeyOf(board));
}

LeaderboardBests LocalGameServices::Bests() const {
  return {StoredBest(Leaderboard::HighScores), StoredBest(Leaderboard::HighStageArcade)};
}

void LocalGameServices::SignIn(SignInDone done) {
  Later([this, done = std::move(done)] {
    // Until this runs the flag keeps its old value, so a score submitted right after a first
    // SignIn is still refused with NotLoggedIn.
    signedIn_ = !offline_;
    done(signedIn_);
  });
}

void LocalGameServices::SubmitScore(int64_t score, Leaderboard board, SubmitDone done) {
  // The board takes the post at once, so a quit right after it loses nothing.
  const SubmitResult result = signedIn_ ? Store(score, board) : SubmitResult::NotLoggedIn;
  Later([result, done = std::move(done)] { done(result == SubmitResult::Success, result); });
}

SubmitResult LocalGameServices::Store(int64_t score, Leaderboard board) {
  if (!FitsTheFile(score)) return SubmitResult::ScoreSubmitFailed;
  const std::string key = KeyOf(board);
  const int32_t best = store_.GetInt(key);
  // A board without a best reads as 0, so a first score of -5 counts as a successful post but is
  // not written.
  if (score <= best) return SubmitResult::Success;
  store_.SetInt(key, static_cast<int32_t>(score));
  std::string error;
  if (store_.Flush(error)) return SubmitResult::Success;
  saveFailure_.Report("orvane: leaderboards not saved: " + error);
  // The board must not show what the file does not hold.
  store_.SetInt(key, best);
  return SubmitResult::ScoreSubmitFailed;
}

void LocalGameServices::GetPlayerScore(Leaderboard board, ScoreDone done) {
  if (!signedIn_) return;
  // The best is read when the answer runs, so a score stored during the wait is included.
  Later([this, board, done = std::move(done)] { done(StoredBest(board)); });
}

void LocalGameServices::ShowLeaderboards() {
  if (signedIn_ && openView_) openView_(Bests());
}

void LocalGameServices::Later(std::function<void()> answer) {
  pending_.push_back({kAnswerDelayFrames, std::move(answer)});
}

void LocalGameServices::Poll() {
  // Answers may ask again; those wait their own frames.
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // From a start of 3 the count goes 2, 1, 0, so the answer runs in the third Poll after the
    // request.
    if (--it->framesLeft <= 0) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // Run only after the loop above, because an answer that calls Later appends to pending_ and
  // could invalidate its iterator.
  for (Pending& p : due) p.answer();
}

}  // namespace eng
