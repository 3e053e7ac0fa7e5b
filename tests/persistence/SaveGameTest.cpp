/*
 * Checks that progress survives restarts, old saves and damaged entries. A launch builds a scene
 * with a running run manager on a preference store; the saver reads the store at start, and tests
 * then compare the run manager's saveData with the stored keys. Loading depends on a marker of 1,
 * and whether the game counts as just installed depends on the unlocked endless mode as well.
 * Writing happens on Save, not on launch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "persistence/SaveData.h"
#include "testkit/GameScene.h"
#include "testkit/TempFolder.h"

namespace Orvane {
namespace {

using testkit::GameScene;
using testkit::RunManager;

// The names are spelled out here instead of being taken from SaveData, so renaming a stored key,
// which would orphan players' existing saves, makes these tests fail.
const std::vector<std::string> kKeys = {
    "orvane.saveMarker",     "orvane.numGamesPlayed",     "orvane.bestScore",
    "orvane.musicOn",        "orvane.soundFXOn",          "orvane.ratedGameState",
    "orvane.ratedGameDayOfYear", "orvane.selectedPet",    "orvane.arcadeStage",
    "orvane.endlessUnlocked", "orvane.arcadeDeaths",     "orvane.reduceFlashing"};
const int kAllKeys = static_cast<int>(kKeys.size());

int StoredKeys(const eng::PreferenceStore& store) {
  int n = 0;
  for (const std::string& key : kKeys) n += store.HasKey(key) ? 1 : 0;
  return n;
}

// A store in a folder of its own, with a run manager started on it.
class SavedProgress : public testing::Test {
 protected:
  std::filesystem::path File() const { return folder.path() / "prefs.json"; }
  GameScene& Launch() {
    // Without this the new scene would be built while the old one still lives, since assignment
    // destroys the old object last.
    scene.reset();  // one saver at a time
    scene = std::make_unique<GameScene>(testkit::SceneParts{.runManager = RunManager::Running, .prefs = &store});
    scene->Start();
    return *scene;
  }

  eng::testkit::TempFolder folder;
  // The order of these members matters: the store needs the folder's path when it is built, and
  // the scene, which points at the store, must be destroyed before it.
  eng::PreferenceStore store{File()};
  std::unique_ptr<GameScene> scene;
};

TEST_F(SavedProgress, FirstLaunchKeepsTheDefaultsAndCountsAsJustInstalled) {
  GameScene& s = Launch();
  const SaveData& d = s.gm->saveData;
  EXPECT_TRUE(s.gm->justInstalled);
  EXPECT_EQ(d.numGamesPlayed, 0);
  EXPECT_EQ(d.bestScore, 0);
  EXPECT_EQ(d.musicOn, 1);
  EXPECT_EQ(d.soundFXOn, 1);
  EXPECT_EQ(d.ratedGameState, 0);
  EXPECT_EQ(d.ratedGameDayOfYear, 200);
  EXPECT_EQ(d.selectedPet, 0);
  EXPECT_EQ(d.arcadeStage, 0);
  EXPECT_EQ(d.endlessUnlocked, 0);
  EXPECT_EQ(d.arcadeDeaths, 0);
  EXPECT_EQ(d.reduceFlashing, 0);
  // Launching alone stores nothing, not even the marker.
  EXPECT_EQ(StoredKeys(store), 0);
}

TEST_F(SavedProgress, AMarkerOtherThanOneMeansNothingIsRead) {
  // Every key holds 2, a value that differs from the defaults checked below, so anything read in
  // spite of the marker would show.
  for (const std::string& key : kKeys) store.SetInt(key, 2);
  store.SetInt("orvane.saveMarker", 0);
  GameScene& s = Launch();
  EXPECT_TRUE(s.gm->justInstalled);
  EXPECT_EQ(s.gm->saveData.bestScore, 0);
  EXPECT_EQ(s.gm->saveData.ratedGameDayOfYear, 200);
}

TEST_F(SavedProgress, ASaveFromBeforeEndlessCouldBeLockedLoadsButPlaysTheCutSceneAgain) {
  store.SetInt("orvane.saveMarker", 1);
  store.SetInt("orvane.bestScore", 12);
  store.SetInt("orvane.ratedGameDayOfYear", 365);
  store.SetInt("orvane.arcadeDeaths", 3);
  GameScene& s = Launch();
  // The key for endless mode is missing and falls back to 0, which is enough to count as just
  // installed although the other values load.
  EXPECT_TRUE(s.gm->justInstalled);
  EXPECT_EQ(s.gm->saveData.endlessUnlocked, 0);
  EXPECT_EQ(s.gm->saveData.bestScore, 12);
  EXPECT_EQ(s.gm->saveData.ratedGameDayOfYear, 365);
  EXPECT_EQ(s.gm->saveData.arcadeDeaths, 3);
  EXPECT_EQ(s.gm->saveData.musicOn, 1);  // missing: the default
}

// Saves made before the switch existed keep every value and play on as
// before: the usual flashing, and no first-run cut-scene again.
TEST_F(SavedProgress, ASaveFromBeforeTheFlashingSwitchLoadsWithItOff) {
  for (const std::string& key : kKeys)
    if (key != "orvane.reduceFlashing") store.SetInt(key, 1);
  store.SetInt("orvane.bestScore", 12);
  GameScene& s = Launch();
  EXPECT_FALSE(s.gm->justInstalled);
  EXPECT_EQ(s.gm->saveData.bestScore, 12);
  EXPECT_EQ(s.gm->saveData.endlessUnlocked, 1);
  EXPECT_EQ(s.gm->saveData.reduceFlashing, 0);
}

TEST_F(SavedProgress, EveryFieldSurvivesARestart) {
  SaveData saved;
  int32_t value = 1;
  // Numbers running up from 1 differ from field to field, so a value loaded into the wrong field
  // shows up. The pet and the stage are then set to 2 by hand.
  for (const auto& [name, field] : SaveData::kFields) saved.*field = value++;
  saved.selectedPet = 2;
  saved.arcadeStage = 2;

  GameScene& first = Launch();
  first.gm->saveData = saved;
  first.saver->Save();
  EXPECT_EQ(StoredKeys(store), kAllKeys);
  EXPECT_EQ(store.GetInt("orvane.saveMarker"), 1);
  EXPECT_EQ(first.saver->savedMarker, 1);

  scene.reset();
  // A second store on the same file sees nothing of the first one's memory, so the values compared
  // below must have reached the disk.
  eng::PreferenceStore reopened(File());
  GameScene second({.runManager = RunManager::Running, .prefs = &reopened});
  second.Start();
  EXPECT_FALSE(second.gm->justInstalled);
  for (const auto& [name, field] : SaveData::kFields)
    EXPECT_EQ(second.gm->saveData.*field, saved.*field) << name;
}

TEST_F(SavedProgress, DebugResetEmptiesTheStoreUntilTheNextSave) {
  store.SetInt("someone.else", 4);
  GameScene& s = Launch();
  s.gm->saveData.bestScore = 50;
  s.saver->Save();
  s.scene.Step(eng::FrameInput{});

  s.saver->ResetProgress();
  EXPECT_EQ(StoredKeys(store), 0);
  // The reset empties the whole store, including keys that are not the game's own.
  EXPECT_FALSE(store.HasKey("someone.else"));
  EXPECT_EQ(s.gm->saveData.bestScore, 0);
  EXPECT_EQ(s.gm->saveData.ratedGameDayOfYear, 200);

  s.saver->Save();
  EXPECT_EQ(StoredKeys(store), kAllKeys);
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(store.GetInt("orvane.bestScore", -1), 0);
}

// A save that keeps failing for the same reason is named once, even when
// saves in between succeed (as when two copies of the game share a folder).
TEST_F(SavedProgress, AFailingSaveIsReportedOnceUntilItsReasonChanges) {
  // The store's folder cannot be made while a file stands where it should be.
  const std::filesystem::path folderOfStore = folder.path() / "saves";
  // Puts a plain file where the store's folder belongs, first removing whatever is there, such as
  // the folder made by a save that succeeded.
  const auto block = [&] {
    std::filesystem::remove_all(folderOfStore);
    folder.Write("saves", "not a folder");
  };
  block();
  eng::PreferenceStore unwritable(folderOfStore / "prefs.json");
  GameScene s({.runManager = RunManager::Running, .prefs = &unwritable});
  s.Start();
  s.gm->saveData.bestScore = 9;
  // Capturing begins after the start, so the text holds just what the four saves print: two fail,
  // one succeeds once the file is gone, and the last fails for the old reason again.
  testing::internal::CaptureStderr();
  s.saver->Save();
  s.saver->Save();
  std::filesystem::remove(folderOfStore);
  s.saver->Save();
  block();
  s.saver->Save();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said.find("orvane: cannot save progress: "), 0u) << said;
  // The search starts at position 1 to step over the message at the very beginning; a second one
  // anywhere later would be found.
  EXPECT_EQ(said.find("orvane:", 1), std::string::npos) << said;
  EXPECT_EQ(s.gm->saveData.bestScore, 9);
  // The store keeps the new value in memory even though it could not be written.
  EXPECT_EQ(unwritable.GetInt("orvane.bestScore"), 9);
}

// A hand-edited save with one bad entry: the player keeps everything else,
// and the first-run cut-scene does not play again.
TEST(SavedProgressRepair, OneBadEntryCostsOnlyThatEntry) {
  eng::testkit::TempFolder folder;
  // The best score of 12.5 is not a whole number and is the bad entry here; the -1 further on is a
  // valid value and must load as it stands.
  const auto file = folder.Write("prefs.json", R"({"values": {
      "orvane.saveMarker": 1, "orvane.numGamesPlayed": 40, "orvane.bestScore": 12.5,
      "orvane.musicOn": 0, "orvane.soundFXOn": 0, "orvane.ratedGameState": -1,
      "orvane.ratedGameDayOfYear": 90, "orvane.selectedPet": 2, "orvane.arcadeStage": 1,
      "orvane.endlessUnlocked": 1, "orvane.arcadeDeaths": 7}})");
  eng::PreferenceStore store(file);
  GameScene s({.runManager = RunManager::Running, .prefs = &store});
  s.Start();
  const SaveData& d = s.gm->saveData;
  EXPECT_FALSE(s.gm->justInstalled);
  EXPECT_EQ(d.bestScore, 0);  // the default
  EXPECT_EQ(d.numGamesPlayed, 40);
  EXPECT_EQ(d.musicOn, 0);
  EXPECT_EQ(d.soundFXOn, 0);
  EXPECT_EQ(d.ratedGameState, -1);
  EXPECT_EQ(d.ratedGameDayOfYear, 90);
  EXPECT_EQ(d.selectedPet, 2);
  EXPECT_EQ(d.arcadeStage, 1);
  EXPECT_EQ(d.arcadeDeaths, 7);
  // The notice must contain the path of the damaged copy, so the player can find the original
  // entries.
  EXPECT_NE(s.saver->RepairNotice().find(store.DamagedCopy().string()), std::string::npos)
      << s.saver->RepairNotice();
}

}  // namespace
}  // namespace Orvane
