/*
 * Checks how ImageArrayScript shows the list picture at its index through the image's override
 * sprite, leaving the base sprite alone. The fixture builds one object with base picture 5 and the
 * list pictures 10 and 11. Tests set an index, step the scene where a frame matters, and compare
 * what Shown returns.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "presentation/ImageArrayScript.h"

namespace Orvane {
namespace {

eng::Sprite Picture(int index) {
  eng::Sprite s;
  s.picture = index;
  return s;
}

constexpr int kBasePicture = 5;
constexpr int kUntouched = 99;

class ImageArrayScriptTest : public ::testing::Test {
 protected:
  ImageArrayScriptTest() {
    eng::GameObject* o = scene.CreateObject("hand");
    scene.MarkLive(*o);
    image = o->AddComponent<eng::UiImage>();
    image->sprite = Picture(kBasePicture);
    animator = o->AddComponent<ImageArrayScript>();
    animator->spriteArray = {Picture(10), Picture(11)};
    object = o;
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) scene.Step(eng::FrameInput{});
  }
  // An override hides the base sprite, so this gives the picture a player would see.
  int Shown() const {
    return image->hasOverride ? image->overrideSprite.picture : image->sprite.picture;
  }

  eng::Scene scene;
  eng::GameObject* object = nullptr;
  eng::UiImage* image = nullptr;
  ImageArrayScript* animator = nullptr;
};

TEST_F(ImageArrayScriptTest, ShowsTheSceneSetFrameInTheFirstFrame) {
  animator->index = 1;
  scene.Activate();
  EXPECT_EQ(Shown(), kBasePicture);
  Steps(1);
  EXPECT_EQ(Shown(), 11);
}

TEST_F(ImageArrayScriptTest, SetImageIndexShowsAtOnceAndKeepsTheBasePicture) {
  scene.Activate();
  animator->SetImageIndex(1);
  EXPECT_EQ(Shown(), 11);
  EXPECT_EQ(image->sprite.picture, kBasePicture);
  EXPECT_EQ(animator->shownIndex(), 1);
}

TEST_F(ImageArrayScriptTest, SetImageIndexWorksBeforeCreationAndWhileHidden) {
  object->SetActive(false);
  scene.Activate();
  // The object is still inactive here, so the picture must change without an update, and showing
  // the object later must not undo it.
  animator->SetImageIndex(1);
  EXPECT_EQ(Shown(), 11);

  object->SetActive(true);
  Steps(1);
  EXPECT_EQ(Shown(), 11);

  object->SetActive(false);
  animator->SetImageIndex(0);
  EXPECT_EQ(Shown(), 10);
}

TEST_F(ImageArrayScriptTest, IgnoresFramesOutsideTheList) {
  scene.Activate();
  animator->SetImageIndex(1);
  // With two pictures the valid indices are 0 and 1; 2 and -1 are the nearest values outside.
  for (int bad : {2, -1}) {
    animator->SetImageIndex(bad);
    EXPECT_EQ(animator->index, 1) << bad;
    EXPECT_EQ(Shown(), 11) << bad;
  }
}

TEST_F(ImageArrayScriptTest, SettingTheShownFrameAgainDrawsNothing) {
  scene.Activate();
  animator->SetImageIndex(1);
  // A marker picture: if either the repeated call or the step drew again, 11 would replace 99.
  image->SetOverrideSprite(Picture(kUntouched));
  animator->SetImageIndex(1);
  Steps(1);
  EXPECT_EQ(Shown(), kUntouched);
}

}  // namespace
}  // namespace Orvane
