/*
 * Checks how pets are earned and chosen: starting up turns the ENDLESS table into score
 * thresholds, a best score becomes a number of pets, and a chosen pet's frames go to the
 * companion. Tables, pets and stored values have to be set before Start, which works from them.
 * Pet numbers count from 1, with 0 for no pet, while the pets list is indexed from 0.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "presentation/SpriteArrayScript.h"
#include "testkit/GameScene.h"
#include "testkit/TempFolder.h"

namespace Orvane {
namespace {

using testkit::GameMode;
using testkit::GameScene;
using testkit::GameState;
using testkit::RunManager;
using testkit::Stage;
using testkit::StageType;

// Six pets, thresholds derived from the prepared ENDLESS table
// [PILLARS 10, HARPYS 8, PHOENIX 5, GODS 12, MEDUSA 4, CHIMERA 9, DRAGON 6, ARGUS 5].
class PetThresholds : public testing::Test {
 protected:
  PetThresholds() {
    const GameManager::UnlockablePetsStruct pet = s.gm->pets[0];
    // Widened before Start, which writes the thresholds; until then the added entries carry the
    // first pet's score.
    s.gm->pets.resize(6, pet);
    // Scene counts that the preparation turns into the table above.
    s.gm->stages = {Stage(StageType::PILLARS, 10), Stage(StageType::HARPYS, 8),
                    Stage(StageType::PHOENIX, 5),  Stage(StageType::GODS, 12),
                    Stage(StageType::MEDUSA, 3),   Stage(StageType::CHIMERA, 4),
                    Stage(StageType::DRAGON, 2),   Stage(StageType::ARGUS, 5)};
    s.Start();
  }
  GameScene s{{.runManager = RunManager::Running}};
};

// The running sums of the prepared table are 10, 18, 23, 35, 39, 48, 54 and 59. The pets take the
// ends of HARPYS, PHOENIX, CHIMERA, MEDUSA, ARGUS and DRAGON in that order, so thresholds do not
// always rise with the pet number.
TEST_F(PetThresholds, EachPetUnlocksAtTheEndOfItsStageInTheFirstPass) {
  std::vector<int32_t> thresholds;
  for (const auto& pet : s.gm->pets) thresholds.push_back(pet.score);
  EXPECT_EQ(thresholds, (std::vector<int32_t>{18, 23, 48, 39, 59, 54}));
}

// The result is the number of the highest pet reached, not how many thresholds were passed: 40
// passes only 18, 23 and 39, but 39 belongs to the fourth pet, so it gives 4. Likewise 58 gives 6
// through the last pet's 54, although the fifth needs 59.
TEST_F(PetThresholds, TheHighestPetReachedCounts) {
  const std::vector<std::pair<int32_t, int32_t>> cases = {
      {40, 4}, {17, 0}, {18, 1}, {59, 6}, {58, 6}, {48, 4}, {0, 0}};
  for (const auto& [best, count] : cases) EXPECT_EQ(s.gm->GetNumPetsUnlocked(best), count) << best;
}

// The first threshold becomes 10 + 8 = 18. The second pet waits for PHOENIX, which this table
// lacks, so its 30 stays.
TEST(Pets, TypesMissingFromTheTableKeepTheirSceneThresholds) {
  GameScene s{{.runManager = RunManager::Running}};
  s.gm->stages = {Stage(StageType::PILLARS, 10), Stage(StageType::HARPYS, 8)};
  s.Start();
  EXPECT_EQ(s.gm->pets[0].score, 18);
  EXPECT_EQ(s.gm->pets[1].score, 30);
}

TEST(Pets, StartCountsThePetsOfTheStoredBest) {
  eng::testkit::TempFolder folder;
  eng::PreferenceStore store(folder.path() / "prefs.json");
  store.SetInt("orvane.saveMarker", 1);
  store.SetInt("orvane.bestScore", 30);
  GameScene s({.runManager = RunManager::Running, .prefs = &store});
  s.Start();
  EXPECT_EQ(s.gm->numPetsUnlocked, 2);
}

TEST(Pets, SetOrvanePetShowsTheChosenPetsFramesOrHidesTheCompanion) {
  GameScene s{{.runManager = RunManager::Running}};
  s.Start();
  auto* frames = s.pet->GetComponent<SpriteArrayScript>();
  s.gm->SetOrvanePet(2);
  EXPECT_TRUE(s.pet->activeSelf());
  ASSERT_EQ(frames->spriteArray.size(), 2u);
  EXPECT_EQ(frames->spriteArray[0], s.gm->pets[1].frames[0]);
  EXPECT_EQ(frames->spriteArray[1], s.gm->pets[1].frames[1]);
  for (int32_t none : {0, 3, -1}) {
    // Shown again first, so that each hiding is a real change and not left over from the round
    // before.
    s.gm->SetOrvanePet(2);
    s.gm->SetOrvanePet(none);
    EXPECT_FALSE(s.pet->activeSelf()) << none;
  }
}

// A save from a scene with more pets or levels than this one has.
TEST(Pets, StoredChoicesThatNoLongerExistStartOverAndAreSaved) {
  struct Case {
    int32_t pet, level;
    int32_t petAfter, levelAfter;
  };
  // This scene has two pets and three levels, so pet 2 and level index 2 are the last that exist.
  // The two choices are repaired separately: pet 2 with level 3 keeps the pet and sends only the
  // level back to 0.
  for (const Case& c : std::vector<Case>{{9, 0, 0, 0}, {-2, 0, 0, 0}, {2, 3, 2, 0},
                                         {1, 7, 1, 0}, {2, 2, 2, 2}}) {
    SCOPED_TRACE(testing::Message() << "pet " << c.pet << ", level " << c.level);
    eng::testkit::TempFolder folder;
    eng::PreferenceStore store(folder.path() / "prefs.json");
    store.SetInt("orvane.saveMarker", 1);
    store.SetInt("orvane.endlessUnlocked", 1);
    store.SetInt("orvane.selectedPet", c.pet);
    store.SetInt("orvane.arcadeStage", c.level);
    GameScene s({.runManager = RunManager::Running, .prefs = &store});
    s.Start();
    EXPECT_EQ(s.gm->saveData.selectedPet, c.petAfter);
    EXPECT_EQ(s.gm->saveData.arcadeStage, c.levelAfter);
    EXPECT_EQ(store.GetInt("orvane.selectedPet"), c.petAfter);
    EXPECT_EQ(store.GetInt("orvane.arcadeStage"), c.levelAfter);
    EXPECT_EQ(s.pet->activeSelf(), c.petAfter != 0);
    // The repaired level must also be playable, so each case goes on into an arcade run and finds
    // the level's single stage.
    s.PressStart(GameMode::ARCADE);
    ASSERT_TRUE(s.StepUntil(GameState::WAIT_FOR_FLAP));
    EXPECT_EQ(s.gm->CurrentStages().size(), 1u);
  }
}

}  // namespace
}  // namespace Orvane
