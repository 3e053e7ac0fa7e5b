/*
 * Checks routines that change something over time: colour fades, scaling, camera shake and the
 * tapping hand. A rig starts them on a host component and moves the scene to absolute frame
 * numbers, 60 to the second, so expectations are written as frames. Tests look at the value part
 * of the way, at the exact end and after it, and count callbacks to see that an effect reports
 * once, or not at all when it is cut short.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/TimedEffects.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Orvane {
namespace {

const eng::Color kBlack{0, 0, 0, 1};
// Exactly half-way from black to white, the colour expected at half of a fade.
const eng::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kRed{1, 0, 0, 1};

eng::Sprite Picture(int index) {
  eng::Sprite s;
  s.picture = index;
  return s;
}

// A run manager stand-in that hosts the routines, and a target object with
// everything the effects act on.
struct EffectsRig {
  // The routines run on an object of their own, so removing the target leaves their host in place.
  // Components are added and the hand gets its pictures before the scene is activated.
  EffectsRig() {
    eng::GameObject* h = scene.CreateObject("GameManager");
    scene.MarkLive(*h);
    host = h->AddComponent<eng::Component>();
    target = scene.CreateObject("target");
    scene.MarkLive(*target);
    renderer = target->AddComponent<eng::SpriteRenderer>();
    image = target->AddComponent<eng::UiImage>();
    hand = target->AddComponent<ImageArrayScript>();
    // Picture numbers differ from the indices 0 and 1, so a check cannot mistake one for the
    // other.
    hand->spriteArray = {Picture(10), Picture(11)};
    scene.Activate();
  }
  // Takes a frame to reach, not a number of steps; a frame already reached does nothing.
  void StepTo(uint64_t frame) {
    while (scene.clock().frame < frame) scene.Step(eng::FrameInput{});
  }
  // The callback keeps a pointer to this rig, so the rig must outlive any routine that holds it.
  CompletionCallback Counting() {
    return [this] { ++callbacks; };
  }
  int HandPicture() const { return image->overrideSprite.picture; }

  eng::Scene scene;
  eng::Component* host = nullptr;
  eng::GameObject* target = nullptr;
  eng::SpriteRenderer* renderer = nullptr;
  eng::UiImage* image = nullptr;
  ImageArrayScript* hand = nullptr;
  int callbacks = 0;
};

class TimedEffectsTest : public ::testing::Test, protected EffectsRig {};

void ExpectColor(eng::Color actual, eng::Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// The two colour fades differ only in their target.
struct FadeCase {
  const char* what;
  std::function<eng::Routine(EffectsRig&, float duration)> start;
  // Returns a reference so that tests can set the colour as well as read it.
  std::function<eng::Color&(EffectsRig&)> color;
};
std::vector<FadeCase> Fades() {
  return {
      {"sprite renderer",
       [](EffectsRig& f, float d) {
         return SpriteRendererColorTransition(f.renderer, kWhite, d, f.Counting());
       },
       [](EffectsRig& f) -> eng::Color& { return f.renderer->color; }},
      {"interface image",
       [](EffectsRig& f, float d) {
         return ImageColorTransition(f.image, kWhite, d, f.Counting());
       },
       [](EffectsRig& f) -> eng::Color& { return f.image->color; }},
  };
}

TEST_F(TimedEffectsTest, AOneSecondFadeReachesItsEndColourOnceAndThenLetsGo) {
  for (const FadeCase& c : Fades()) {
    SCOPED_TRACE(c.what);
    // A rig for each case, not the fixture's own, so the clock and the callback count start from
    // zero.
    EffectsRig f;
    // Starting late catches a fade that measures from the scene's beginning instead of its own
    // start.
    f.StepTo(600);  // 10.0 s
    c.color(f) = kBlack;
    const eng::RoutineHandle h = f.host->StartRoutine(c.start(f, 1.0f));
    ExpectColor(c.color(f), kBlack);

    // 30 of 60 frames, so half-way. At 659 the fade is at 59/60 and must be neither white nor
    // reported.
    f.StepTo(630);
    ExpectColor(c.color(f), kGrey);
    f.StepTo(659);
    EXPECT_LT(c.color(f).r, 1.0f);
    EXPECT_EQ(f.callbacks, 0);
    f.StepTo(660);
    // Compared exactly: the fade has to land on its end colour, not merely come near it.
    EXPECT_EQ(c.color(f), kWhite);
    EXPECT_EQ(f.callbacks, 1);

    // A routine that was still writing would paint over the red.
    c.color(f) = kRed;
    f.StepTo(670);
    EXPECT_EQ(c.color(f), kRed);
    EXPECT_EQ(f.callbacks, 1);
    EXPECT_TRUE(h.Finished());
  }
}

TEST_F(TimedEffectsTest, AZeroDurationFadeEndsInsideTheStartCall) {
  for (const FadeCase& c : Fades()) {
    SCOPED_TRACE(c.what);
    EffectsRig f;
    c.color(f) = kBlack;
    // No frame is run before the checks, so the end colour and the callback must both come from
    // within this call.
    f.host->StartRoutine(c.start(f, 0));
    EXPECT_EQ(c.color(f), kWhite);
    EXPECT_EQ(f.callbacks, 1);
    c.color(f) = kRed;
    f.StepTo(3);
    EXPECT_EQ(c.color(f), kRed);
    EXPECT_EQ(f.callbacks, 1);
  }
}

TEST_F(TimedEffectsTest, AFadeStoppedEarlyKeepsItsLastColourAndNeverCallsBack) {
  renderer->color = kBlack;
  const eng::RoutineHandle h =
      host->StartRoutine(SpriteRendererColorTransition(renderer, kWhite, 1.0f, Counting()));
  StepTo(30);
  host->StopRoutine(h);
  // Far beyond the fade's normal end at frame 60, yet the colour must stay at the half reached by
  // frame 30.
  StepTo(120);
  ExpectColor(renderer->color, kGrey);
  EXPECT_EQ(callbacks, 0);
}

TEST_F(TimedEffectsTest, ScaleOverTimeEndsAtAUniformScale) {
  // The uneven z proves that each axis runs from its own start. Half-way, at frame 15 of 30, x is
  // 1 + 0.2 / 2 = 1.1 and z is 2 - 0.8 / 2 = 1.6.
  target->transform().SetLocalScale({1, 1, 2});
  host->StartRoutine(ScaleOverTime(&target->transform(), 1.2f, 0.5f, Counting()));
  StepTo(15);
  const eng::Vec3 half = target->transform().localScale();
  EXPECT_NEAR(half.x, 1.1f, 1e-5f);
  EXPECT_NEAR(half.z, 1.6f, 1e-5f);
  StepTo(30);
  EXPECT_EQ(target->transform().localScale(), (eng::Vec3{1.2f, 1.2f, 1.2f}));
  EXPECT_EQ(callbacks, 1);
}

TEST_F(TimedEffectsTest, ARoutineWhoseTargetIsGoneEndsQuietly) {
  struct Case {
    const char* what;
    std::function<eng::Routine(EffectsRig&)> start;
  };
  const Case cases[] = {
      {"sprite fade",
       [](EffectsRig& f) {
         return SpriteRendererColorTransition(f.renderer, kBlack, 1, f.Counting());
       }},
      {"image fade",
       [](EffectsRig& f) { return ImageColorTransition(f.image, kBlack, 1, f.Counting()); }},
      {"scale",
       [](EffectsRig& f) { return ScaleOverTime(&f.target->transform(), 2, 1, f.Counting()); }},
      {"hand", [](EffectsRig& f) { return HandTouchAnimation(f.hand); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EffectsRig f;
    const eng::RoutineHandle h = f.host->StartRoutine(c.start(f));
    f.StepTo(5);
    // Removed at frame 5, long before the one-second effects would end, so a finished routine at
    // frame 7 means it noticed the loss.
    f.scene.Remove(f.target);
    f.StepTo(7);
    EXPECT_TRUE(h.Finished());
    EXPECT_EQ(f.callbacks, 0);
  }
}

TEST_F(TimedEffectsTest, CameraShakeDrawsFromItsRangesThenReturnsToRest) {
  CameraShakeState shake;
  shake.cameraShakeAmount = {0.2f, 0.3f, 0};
  shake.cameraShakeDuration = 10;
  // x and y start outside the permitted range, so the check at frame 0 passes only if the start
  // call has already drawn a new offset. The 7 in z must survive the whole shake.
  shake.cameraShakeOffset = {5, 5, 7};
  const eng::RoutineHandle h = host->StartRoutine(CameraShake(scene, shake));
  float minX = 1, maxX = -1, minY = 1, maxY = -1;
  for (uint64_t frame = 0; frame <= 600; ++frame) {
    StepTo(frame);
    const eng::Vec3 o = shake.cameraShakeOffset;
    ASSERT_GE(o.x, -0.2f);
    ASSERT_LE(o.x, 0.3f);
    ASSERT_GE(o.y, -0.05f);
    ASSERT_LE(o.y, 0.3f);
    minX = std::min(minX, o.x), maxX = std::max(maxX, o.x);
    minY = std::min(minY, o.y), maxY = std::max(maxY, o.y);
  }
  // Staying within the limits is not enough: over 601 looks the draws must also come close to both
  // ends.
  EXPECT_LT(minX, -0.18f);
  EXPECT_GT(maxX, 0.28f);
  EXPECT_LT(minY, -0.04f);
  EXPECT_GT(maxY, 0.28f);
  EXPECT_TRUE(h.Running());
  // Frame 600 is exactly ten seconds and still shakes; the first frame beyond it brings the rest.
  StepTo(601);
  EXPECT_EQ(shake.cameraShakeOffset, (eng::Vec3{0, 0, 7}));
  EXPECT_TRUE(h.Finished());
}

TEST_F(TimedEffectsTest, TheDefaultCameraShakeOnlyDipsForAFifthOfASecond) {
  CameraShakeState shake;
  host->StartRoutine(CameraShake(scene, shake));
  // 12 frames are 0.2 s; as in the long shake, the rest comes one frame later.
  for (uint64_t frame = 0; frame <= 12; ++frame) {
    StepTo(frame);
    EXPECT_EQ(shake.cameraShakeOffset.x, 0);
    EXPECT_GE(shake.cameraShakeOffset.y, -0.05f);
    EXPECT_LE(shake.cameraShakeOffset.y, 0);
  }
  StepTo(13);
  EXPECT_EQ(shake.cameraShakeOffset, (eng::Vec3{0, 0, 0}));
}

TEST_F(TimedEffectsTest, TheTappingHandSwapsFramesEachTimeMoreThanHalfASecondPasses) {
  // Starts on the second picture, so seeing 10 right after the start shows that the routine chose
  // the first one itself.
  hand->SetImageIndex(1);
  const eng::RoutineHandle h = host->StartRoutine(HandTouchAnimation(hand));
  EXPECT_EQ(HandPicture(), 10);
  StepTo(30);  // exactly 0.5 s: not yet
  EXPECT_EQ(HandPicture(), 10);
  StepTo(31);
  EXPECT_EQ(HandPicture(), 11);
  // The wait counts from the swap at frame 31, so 61 is again exactly half a second and 62 is the
  // first frame past it.
  StepTo(61);
  EXPECT_EQ(HandPicture(), 11);
  StepTo(62);
  EXPECT_EQ(HandPicture(), 10);

  host->StopRoutine(h);
  StepTo(200);
  EXPECT_EQ(HandPicture(), 10);
}

}  // namespace
}  // namespace Orvane
