// The run manager's answers from the game services. The answers are called
// here directly, as the services would call them once they arrive.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testkit/GameScene.h"
#include "testkit/TempFolder.h"

namespace Orvane {
namespace {

using testkit::GameScene;
using testkit::Level;
using testkit::RunManager;
using testkit::Stage;
using testkit::StageType;

// Reads the bytes unchanged, so two results can be compared to tell whether the content differs. A
// file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A run manager started on saved progress in a real file.
class SavedProgress {
 public:
  // The store and the levels must be in place before Start, because starting up reads the saved
  // progress and resets an arcade stage that the level table does not have.
  SavedProgress(int32_t bestScore, int32_t arcadeStage, int levels)
      : store_(folder_.path() / "prefs.json") {
    store_.SetInt("orvane.saveMarker", 1);
    store_.SetInt("orvane.bestScore", bestScore);
    store_.SetInt("orvane.arcadeStage", arcadeStage);
    std::string error;
    EXPECT_TRUE(store_.Flush(error)) << error;
    s_ = std::make_unique<GameScene>(testkit::SceneParts{.runManager = RunManager::Running, .prefs = &store_});
    s_->gm->stagesArcadeList.assign(static_cast<size_t>(levels),
                                    Level({Stage(StageType::PILLARS, 1)}));
    s_->Start();
    // Taken after Start, so whatever starting up writes belongs to the baseline and only the
    // answer under test can make FileChanged true.
    before_ = ReadFile(store_.File());
  }

  GameManager& gm() { return *s_->gm; }
  bool FileChanged() const { return ReadFile(store_.File()) != before_; }
  // Opens a second store on the same file, so a value set in store_ but not flushed does not pass
  // for saved.
  int32_t Saved(const char* key) const {
    return eng::PreferenceStore(store_.File()).GetInt(std::string("orvane.") + key);
  }

 private:
  // The order matters: store_ gets its path from folder_, and the scene in s_ is given a pointer
  // to store_, so the scene is destroyed before the store and the folder goes last.
  eng::testkit::TempFolder folder_;
  eng::PreferenceStore store_;
  std::unique_ptr<GameScene> s_;
  std::string before_;
};

// With 200 stored, a report of 250 raises the best, recounts the pets and reaches the file, while
// 150 and an equal 200 change nothing.
TEST(GameServicesGlue, ABetterOnlineBestIsTakenInAndThePetsRecounted) {
  struct Case {
    int64_t reported;
    int32_t best;
    bool saved;
  };
  for (const Case& c : std::vector<Case>{{250, 250, true}, {150, 200, false}, {200, 200, false}}) {
    SCOPED_TRACE(c.reported);
    SavedProgress p(200, 0, 3);
    p.gm().numPetsUnlocked = -1;  // shows whether the pets were counted again
    p.gm().newHighScore = false;
    p.gm().GameServices_HighScoreRetrieved(c.reported);
    EXPECT_EQ(p.gm().saveData.bestScore, c.best);
    EXPECT_EQ(p.gm().numPetsUnlocked, c.saved ? p.gm().GetNumPetsUnlocked(c.best) : -1);
    // A best that comes from the services is not one made in this run, so the flag stays down even
    // at 250.
    EXPECT_FALSE(p.gm().newHighScore);
    EXPECT_EQ(p.FileChanged(), c.saved);
    EXPECT_EQ(p.Saved("bestScore"), c.best);
  }
}

// Six levels have the indices 0 to 5. A report of 3 moves the stage from 1 to 3. A report of 6 has
// no level behind it, so the stage stays at 1, but endless still opens and is saved. A report of 1
// is no higher than the stored stage and leaves the file alone.
TEST(GameServicesGlue, AHigherOnlineStageOpensEndlessAndMovesOnOnlyToALevelThatExists) {
  struct Case {
    int64_t reported;
    int32_t arcadeStage;
    int32_t endlessUnlocked;
    bool saved;
  };
  // Six levels, the first one finished here.
  for (const Case& c : std::vector<Case>{{3, 3, 1, true}, {6, 1, 1, true}, {1, 1, 0, false}}) {
    SCOPED_TRACE(c.reported);
    SavedProgress p(0, 1, 6);
    p.gm().GameServices_HighStageArcadeRetrieved(c.reported);
    EXPECT_EQ(p.gm().saveData.arcadeStage, c.arcadeStage);
    EXPECT_EQ(p.gm().saveData.endlessUnlocked, c.endlessUnlocked);
    EXPECT_EQ(p.FileChanged(), c.saved);
    EXPECT_EQ(p.Saved("arcadeStage"), c.arcadeStage);
    EXPECT_EQ(p.Saved("endlessUnlocked"), c.endlessUnlocked);
  }
}

TEST(GameServicesGlue, OnlyAFailedPostWritesItsErrorLine) {
  struct Case {
    bool success;
    eng::SubmitResult result;
    const char* line;
  };
  GameScene s({.runManager = RunManager::Running});
  s.Start();
  for (const Case& c : std::vector<Case>{
           {true, eng::SubmitResult::Success, ""},
           {false, eng::SubmitResult::ScoreSubmitFailed,
            "orvane: leaderboard post failed: ScoreSubmitFailed\n"},
           {false, eng::SubmitResult::NotLoggedIn,
            "orvane: leaderboard post failed: NotLoggedIn\n"}}) {
    testing::internal::CaptureStderr();
    s.gm->GameServices_SubmitComplete(c.success, c.result);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
  }
}

TEST(GameServicesGlue, WithoutGameServicesNobodyIsSignedInAndNothingIsAsked) {
  GameScene s({.runManager = RunManager::Running});
  s.Start();
  EXPECT_FALSE(s.gm->GameServices_IsLoggedIn());
  testing::internal::CaptureStderr();
  s.gm->GameServices_Login();
  s.gm->GameServices_ShowLeaderboard();
  s.gm->GameServices_SubmitScore(12);
  s.gm->GameServices_SubmitArcadeStage(2);
  // Ten frames give anything put off until later the time to write its line before the capture
  // ends.
  s.Step(10);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace Orvane
