/*
 * Takes the pet unlock screen through whole showings and checks the picture, the sounds and the
 * end flag after each tap. The fixture builds the screen under a hidden root; Show then hands it
 * the two unlock counts, activates it and steps one frame, in that order. From there the tests
 * only tap, and read the picture's index, the scene's sound log and showedAllUnlocks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "screens/PetUnlockScreen.h"
#include "testkit/GameScene.h"

namespace Orvane {
namespace {

using testkit::GameScene;
using testkit::ShowCounter;
using testkit::SoundId;

// The screen as the run manager shows it: hidden at load, prepared with
// Initialize, then shown.
class PetUnlockScreenTest : public ::testing::Test {
 protected:
  PetUnlockScreenTest() {
    eng::GameObject* root = world.Object("PetUnlockScreen");
    screen = root->AddComponent<PetUnlockScreen>();
    picture = world.Frames("PetPicture", 6, root);
    pictureShows = picture->gameObject().AddComponent<ShowCounter>();
    screen->imageArrayScript = picture;
    root->SetActive(false);
    world.Activate();
    world.Step();
  }

  void Show(int unlockedBefore, int unlockedNow) {
    screen->Initialize(unlockedBefore, unlockedNow);
    screen->gameObject().SetActive(true);
    world.Step();
  }

  GameScene world{testkit::ScreenWorld()};
  PetUnlockScreen* screen = nullptr;
  ImageArrayScript* picture = nullptr;
  ShowCounter* pictureShows = nullptr;
};

// Unlocks are counted but frames are indexed from 0: going from 2 pets to 3 shows frame 2 alone,
// and going from 0 to 2 shows frames 0 and 1.
struct UnlockCase {
  int before;
  int now;
  std::vector<int> framesShown;  // the first on showing, then one per tap
};

TEST_F(PetUnlockScreenTest, ShowsEachNewPetWithAJingleAndTheLastTapEndsTheScreen) {
  for (const UnlockCase& c : {UnlockCase{2, 3, {2}}, UnlockCase{0, 2, {0, 1}},
                              UnlockCase{0, 3, {0, 1, 2}}}) {
    SCOPED_TRACE(testing::Message() << "from " << c.before << " to " << c.now);
    // All cases share one scene, so the log is emptied for the counts below to start from zero.
    world.sounds.played.clear();
    Show(c.before, c.now);
    EXPECT_TRUE(SoundManager::IsSoundPlaying(SoundId::SOUND_MUSIC_PET_UNLOCK));
    ASSERT_GE(world.sounds.played.size(), 2u);
    EXPECT_EQ(world.sounds.played[0].id, SoundId::SOUND_MUSIC_PET_UNLOCK);
    EXPECT_TRUE(world.sounds.played[0].loop);
    EXPECT_EQ(world.sounds.played[1].id, SoundId::SOUND_FX_PET_UNLOCK);

    // Taken after Show, so the first pet is already counted. Each later pet must raise the counter
    // by one, which means the picture was hidden and shown again; from 0 to 3 the rises are 0, 1
    // and 2.
    const int showsBefore = pictureShows->shown;
    for (size_t i = 0; i < c.framesShown.size(); ++i) {
      EXPECT_EQ(picture->shownIndex(), c.framesShown[i]) << "pet " << i + 1 << " of the run";
      EXPECT_EQ(world.sounds.Count(SoundId::SOUND_FX_PET_UNLOCK), static_cast<int>(i) + 1);
      EXPECT_EQ(pictureShows->shown, showsBefore + static_cast<int>(i));
      EXPECT_FALSE(screen->showedAllUnlocks);
      world.Tap();
    }
    EXPECT_TRUE(screen->showedAllUnlocks);
    EXPECT_FALSE(SoundManager::IsSoundPlaying(SoundId::SOUND_MUSIC_PET_UNLOCK));
    // The closing tap must not add a jingle: one per pet, no more.
    EXPECT_EQ(world.sounds.Count(SoundId::SOUND_FX_PET_UNLOCK),
              static_cast<int>(c.framesShown.size()));
    // Hidden again so that the next case's Show is a real activation.
    screen->gameObject().SetActive(false);
  }
}

TEST_F(PetUnlockScreenTest, ATapAfterTheLastPetChangesNothing) {
  Show(0, 1);
  world.Tap();
  ASSERT_TRUE(screen->showedAllUnlocks);
  const size_t soundsSoFar = world.sounds.played.size();

  world.Tap();
  EXPECT_TRUE(screen->showedAllUnlocks);
  EXPECT_EQ(picture->shownIndex(), 0);
  EXPECT_EQ(world.sounds.played.size(), soundsSoFar);
  EXPECT_FALSE(SoundManager::IsSoundPlaying(SoundId::SOUND_MUSIC_PET_UNLOCK));
}

}  // namespace
}  // namespace Orvane
