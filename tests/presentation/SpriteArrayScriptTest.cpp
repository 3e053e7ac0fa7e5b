/*
 * Checks when SpriteArrayScript changes the picture of its SpriteRenderer. SetSpriteIndex stores a
 * valid index, and the next scene step draws it if it differs from the index last shown;
 * OverrideSprite goes to the renderer at once. Build numbers the pictures from 10, so index 2 is
 * picture 12, and picture 99 marks a renderer nothing should have touched. Automatic animation
 * moves the same index on as time passes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "presentation/SpriteArrayScript.h"

namespace Orvane {
namespace {

eng::Sprite Picture(int index) {
  eng::Sprite s;
  s.picture = index;
  return s;
}

constexpr int kUntouched = 99;

class SpriteArrayScriptTest : public ::testing::Test {
 protected:
  // Call before Activate. The count varies by test, and 0 leaves the list empty.
  void Build(int frameCount) {
    eng::GameObject* o = scene.CreateObject("wings");
    scene.MarkLive(*o);
    renderer = o->AddComponent<eng::SpriteRenderer>();
    animator = o->AddComponent<SpriteArrayScript>();
    for (int i = 0; i < frameCount; ++i) animator->spriteArray.push_back(Picture(10 + i));
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) scene.Step(eng::FrameInput{});
  }
  int OnScreen() const { return renderer->sprite.picture; }

  eng::Scene scene;
  eng::SpriteRenderer* renderer = nullptr;
  SpriteArrayScript* animator = nullptr;
};

TEST_F(SpriteArrayScriptTest, DrawsANewFrameAtTheNextUpdateNotAtOnce) {
  Build(3);
  scene.Activate();
  // -1 means that no frame has been drawn yet.
  EXPECT_EQ(animator->shownIndex(), -1);
  Steps(1);
  EXPECT_EQ(OnScreen(), 10);

  animator->SetSpriteIndex(2);
  EXPECT_EQ(OnScreen(), 10);
  Steps(1);
  EXPECT_EQ(OnScreen(), 12);
  EXPECT_EQ(animator->shownIndex(), 2);
}

TEST_F(SpriteArrayScriptTest, IgnoresFramesOutsideTheList) {
  struct Case {
    int requested;
    int expectedIndex;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{-1, 1}, Case{7, 1}}) {
    SCOPED_TRACE(c.requested);
    // A script outside a scene is enough to test the range check. It starts at 1, so an accepted 0
    // looks different from a rejected request.
    SpriteArrayScript two;
    two.spriteArray = {Picture(10), Picture(11)};
    two.index = 1;
    two.SetSpriteIndex(c.requested);
    EXPECT_EQ(two.index, c.expectedIndex);
  }
}

TEST_F(SpriteArrayScriptTest, AutoAnimateTakesAtMostOneStepPerFrame) {
  struct Case {
    float delay;
    std::vector<int> indexAfterEachFrame;
  };
  // At 60 frames a second six frames are 0.1 s and seven about 0.117 s, so with 0.11 s the index
  // moves at frames 7, 14 and 21, the last wrapping from 2 to 0.
  const std::vector<Case> cases = {
      // A delay shorter than a frame still moves one frame at a time.
      {0.001f, {1, 2, 0, 1}},
      // 0.11 s is passed at the 7th frame after the last step.
      {0.11f, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    eng::Scene local;
    eng::GameObject* o = local.CreateObject("harpy");
    local.MarkLive(*o);
    eng::SpriteRenderer* r = o->AddComponent<eng::SpriteRenderer>();
    SpriteArrayScript* a = o->AddComponent<SpriteArrayScript>();
    a->spriteArray = {Picture(10), Picture(11), Picture(12)};
    a->autoAnimate = true;
    a->autoAnimateDelay = c.delay;
    local.Activate();
    for (size_t frame = 0; frame < c.indexAfterEachFrame.size(); ++frame) {
      local.Step(eng::FrameInput{});
      ASSERT_EQ(a->index, c.indexAfterEachFrame[frame]) << "frame " << frame + 1;
      ASSERT_EQ(r->sprite.picture, 10 + a->index) << "frame " << frame + 1;
    }
  }
}

TEST_F(SpriteArrayScriptTest, WithoutFramesNothingIsDrawnAndTheIndexStays) {
  Build(0);
  animator->autoAnimate = true;
  // A zero delay leaves no waiting time, so the empty list is what must hold the index at 0.
  animator->autoAnimateDelay = 0;
  renderer->sprite = Picture(kUntouched);
  scene.Activate();
  Steps(3);
  EXPECT_EQ(animator->index, 0);
  EXPECT_EQ(animator->shownIndex(), -1);
  EXPECT_EQ(OnScreen(), kUntouched);
}

TEST_F(SpriteArrayScriptTest, SwitchingAwayAndBackInOneFrameDrawsNothing) {
  Build(2);
  scene.Activate();
  Steps(1);
  renderer->sprite = Picture(kUntouched);

  animator->SetSpriteIndex(1);
  // Back at 0 before an update ran, the index equals the one last shown, so 99 must survive the
  // step.
  animator->SetSpriteIndex(0);
  Steps(1);
  EXPECT_EQ(OnScreen(), kUntouched);
  EXPECT_EQ(animator->shownIndex(), 0);
}

TEST_F(SpriteArrayScriptTest, AnOverrideStaysUntilTheIndexChanges) {
  Build(2);
  scene.Activate();
  Steps(1);

  animator->OverrideSprite(Picture(50));
  EXPECT_EQ(OnScreen(), 50);
  EXPECT_EQ(animator->index, 0);
  EXPECT_EQ(animator->shownIndex(), 0);

  // Naming the current index again is no change and must not end the override.
  animator->SetSpriteIndex(0);
  Steps(2);
  EXPECT_EQ(OnScreen(), 50);

  animator->SetSpriteIndex(1);
  Steps(1);
  EXPECT_EQ(OnScreen(), 11);
}

TEST_F(SpriteArrayScriptTest, AReplacedFrameShowsAtTheNextChangeOfIndex) {
  Build(2);
  scene.Activate();
  Steps(1);

  // Swapping an entry goes unnoticed while the index stays 0; leaving and returning reads the list
  // again and draws 20.
  animator->spriteArray[0] = Picture(20);
  Steps(1);
  EXPECT_EQ(OnScreen(), 10);

  animator->SetSpriteIndex(1);
  Steps(1);
  animator->SetSpriteIndex(0);
  Steps(1);
  EXPECT_EQ(OnScreen(), 20);
}

}  // namespace
}  // namespace Orvane
