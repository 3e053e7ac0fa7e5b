/*
 * Exercises the leaderboard service that keeps its boards in a local file, from sign-in through
 * posting and reading scores to opening the view. A test builds the service on a path in its
 * temporary folder, hands it callbacks from Answers, and calls Poll, because sign-in, post and
 * score answers come out of Poll and not out of the request. Posting needs a successful sign-in
 * first. A second service on the same path stands for the next launch and shows what really
 * reached the file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "services/LocalGameServices.h"
#include "testkit/TempFolder.h"

namespace eng {
namespace {

using testkit::TempFolder;

// What the services answered, once their answers came.
struct Answers {
  // Empty until the sign-in callback runs, so no answer yet can be told from an answer of false.
  std::optional<bool> signedIn;
  std::vector<SubmitResult> posts;
  std::vector<int64_t> scores;

  // The callbacks returned here hold a pointer to this object, so it has to stay alive until they
  // have run.
  GameServices::SignInDone SignIn() {
    return [this](bool ok) { signedIn = ok; };
  }
  GameServices::SubmitDone Post() {
    return [this](bool ok, SubmitResult result) {
      // The flag and the result must agree: true goes with Success, false with any other result.
      EXPECT_EQ(ok, result == SubmitResult::Success);
      posts.push_back(result);
    };
  }
  GameServices::ScoreDone Score() {
    return [this](int64_t score) { scores.push_back(score); };
  }
};

void Poll(LocalGameServices& services, int frames = LocalGameServices::kAnswerDelayFrames) {
  for (int i = 0; i < frames; ++i) services.Poll();
}

class LocalGameServicesTest : public testing::Test {
 protected:
  std::filesystem::path File() const { return folder.path() / "leaderboards.json"; }
  // Signed in, with every answer so far handed out.
  void SignIn(LocalGameServices& services) {
    services.SignIn(answers.SignIn());
    Poll(services);
    ASSERT_EQ(answers.signedIn, true);
  }

  TempFolder folder;
  Answers answers;
};

TEST_F(LocalGameServicesTest, AnswersArriveOnPollAFewFramesLaterNotAtOnce) {
  LocalGameServices services(File(), false);
  services.SignIn(answers.SignIn());
  // One poll short of the delay, so the next single poll must bring both the callback and the
  // signed-in state.
  Poll(services, LocalGameServices::kAnswerDelayFrames - 1);
  EXPECT_FALSE(answers.signedIn.has_value());
  EXPECT_FALSE(services.IsSignedIn());
  services.Poll();
  EXPECT_EQ(answers.signedIn, true);
  EXPECT_TRUE(services.IsSignedIn());

  services.SubmitScore(40, Leaderboard::HighScores, answers.Post());
  services.GetPlayerScore(Leaderboard::HighScores, answers.Score());
  EXPECT_TRUE(answers.posts.empty());
  EXPECT_TRUE(answers.scores.empty());
  Poll(services);
  EXPECT_EQ(answers.posts, std::vector<SubmitResult>{SubmitResult::Success});
  EXPECT_EQ(answers.scores, std::vector<int64_t>{40});
}

TEST_F(LocalGameServicesTest, EachBoardKeepsItsBestAcrossLaunches) {
  struct Post {
    Leaderboard board;
    int64_t score;
  };
  // HighScores gets 120 then 80 and must keep 120; HighStageArcade gets 3, 2, 4 and must end at 4.
  const std::vector<Post> posts = {{Leaderboard::HighScores, 120},
                                   {Leaderboard::HighStageArcade, 3},
                                   {Leaderboard::HighScores, 80},  // worse: still a success
                                   {Leaderboard::HighStageArcade, 2},
                                   {Leaderboard::HighStageArcade, 4}};
  {
    LocalGameServices first(File(), false);
    SignIn(first);
    for (const Post& p : posts) first.SubmitScore(p.score, p.board, answers.Post());
    Poll(first);
  }
  EXPECT_EQ(answers.posts, std::vector<SubmitResult>(posts.size(), SubmitResult::Success));

  LocalGameServices second(File(), false);
  EXPECT_EQ(second.LoadProblem(), "");
  // The bests are there before sign-in, straight after construction.
  EXPECT_EQ(second.StoredBest(Leaderboard::HighScores), 120);
  EXPECT_EQ(second.StoredBest(Leaderboard::HighStageArcade), 4);
  SignIn(second);
  second.GetPlayerScore(Leaderboard::HighScores, answers.Score());
  second.GetPlayerScore(Leaderboard::HighStageArcade, answers.Score());
  Poll(second);
  EXPECT_EQ(answers.scores, (std::vector<int64_t>{120, 4}));
}

TEST_F(LocalGameServicesTest, AnEmptyBoardAnswersZero) {
  LocalGameServices services(File(), false);
  SignIn(services);
  services.GetPlayerScore(Leaderboard::HighStageArcade, answers.Score());
  Poll(services);
  EXPECT_EQ(answers.scores, std::vector<int64_t>{0});
}

TEST_F(LocalGameServicesTest, OfflineSignInFailsAndNothingIsPostedOrShown) {
  LocalGameServices services(File(), true);
  int viewsOpened = 0;
  services.SetViewOpener([&](const LeaderboardBests&) { ++viewsOpened; });
  services.SignIn(answers.SignIn());
  Poll(services);
  EXPECT_EQ(answers.signedIn, false);
  EXPECT_FALSE(services.IsSignedIn());

  // Without a sign-in a post is answered NotLoggedIn, but a score request gets no answer, so a
  // caller must not wait for one.
  services.SubmitScore(50, Leaderboard::HighScores, answers.Post());
  services.GetPlayerScore(Leaderboard::HighScores, answers.Score());
  services.ShowLeaderboards();
  Poll(services, 10);
  EXPECT_EQ(answers.posts, std::vector<SubmitResult>{SubmitResult::NotLoggedIn});
  EXPECT_TRUE(answers.scores.empty());
  EXPECT_EQ(viewsOpened, 0);
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(LocalGameServicesTest, ShowOpensTheViewWithBothBests) {
  LocalGameServices services(File(), false);
  std::vector<LeaderboardBests> shown;
  services.SetViewOpener([&](const LeaderboardBests& bests) { shown.push_back(bests); });
  SignIn(services);
  services.SubmitScore(75, Leaderboard::HighScores, answers.Post());
  services.SubmitScore(2, Leaderboard::HighStageArcade, answers.Post());
  // No poll comes between the posts and this call: the bests change inside SubmitScore and the
  // view opens at once, while the post answers are still pending.
  services.ShowLeaderboards();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].highScores, 75);
  EXPECT_EQ(shown[0].highStageArcade, 2);
}

TEST_F(LocalGameServicesTest, APostThatCannotBeKeptFailsAndLeavesTheBoardAsItWas) {
  // A regular file where the boards' folder should be: nothing can be written.
  const auto blocked = folder.Write("blocked", "") / "leaderboards.json";
  struct Case {
    const char* what;
    std::filesystem::path file;
    int64_t score;
    bool saysWhy;  // a write that failed is worth a line on stderr
  };
  // 2^40 is 1099511627776, beyond the signed 32-bit limit of 2147483647, and is refused silently;
  // 10 fits but its write fails, which is reported.
  const std::vector<Case> cases = {
      {"beyond 32 bits", File(), int64_t{1} << 40, false},
      {"unwritable folder", blocked, 10, true},
  };
  for (const Case& c : cases) {
    LocalGameServices services(c.file, false);
    Answers a;
    services.SignIn(a.SignIn());
    Poll(services);
    // Capturing around SubmitScore alone requires the message to appear during the call, not at a
    // later poll.
    testing::internal::CaptureStderr();
    services.SubmitScore(c.score, Leaderboard::HighScores, a.Post());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("orvane: leaderboards not saved: ") == 0, c.saysWhy)
        << c.what << ": " << said;
    Poll(services);
    EXPECT_EQ(a.posts, std::vector<SubmitResult>{SubmitResult::ScoreSubmitFailed}) << c.what;
    // A failed write must not leave 10 behind in memory.
    EXPECT_EQ(services.StoredBest(Leaderboard::HighScores), 0) << c.what;
  }
}

TEST_F(LocalGameServicesTest, ADamagedFileStartsTheBoardsEmptyAndSaysSoOnce) {
  // The JSON stops where the value of HighScores should be, so parsing fails.
  folder.Write("leaderboards.json", "{\"format\": 1, \"values\": {\"HighScores\": ");
  LocalGameServices damaged(File(), false);
  EXPECT_EQ(damaged.LoadProblem().find("Leaderboards " + File().string()), 0u)
      << damaged.LoadProblem();
  EXPECT_EQ(damaged.StoredBest(Leaderboard::HighScores), 0);

  SignIn(damaged);
  damaged.SubmitScore(9, Leaderboard::HighScores, answers.Post());
  // Opened without polling the other service: the post has already replaced the damaged file when
  // SubmitScore returns.
  LocalGameServices next(File(), false);
  EXPECT_EQ(next.LoadProblem(), "");
  EXPECT_EQ(next.StoredBest(Leaderboard::HighScores), 9);
}

}  // namespace
}  // namespace eng
