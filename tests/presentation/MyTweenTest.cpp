/*
 * Steps a real scene frame by frame to check the values MyTween writes for scale, colour and
 * position and the completion events it fires. TweenRig puts a text, a tween and a
 * CompletionCounter on one object; Enable configures a channel before Activate starts it, and Read
 * and Completions look at that same channel afterwards. The timings count frames of 1/60 s, so 15
 * frames are 0.25 s and 30 are 0.5 s. Tests over the channel table build a new rig for each row,
 * the others use the one the fixture inherits.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "presentation/MyTween.h"

namespace Orvane {
namespace {

// Stands in for the scene-bound listeners of the completion events.
class CompletionCounter : public eng::Component {
 public:
  int scale = 0, color = 0, move = 0;
  // Runs inside the move event, which lets a test change the object while the tween is still
  // firing it.
  std::function<void()> onMove;
  // The events find their listener by these names, so they must match the strings TweenRig passes
  // to Add.
  void Methods(eng::MethodTable& t) override {
    t.Add("ScaleDone", [this] { ++scale; });
    t.Add("ColorDone", [this] { ++color; });
    t.Add("MoveDone", [this] {
      ++move;
      if (onMove) onMove();
    });
  }
};

enum class Channel { Scale, Color, Move };
using Values = std::array<float, 4>;

const eng::Color kStartColor{1, 1, 1, 1};
const eng::Vec3 kStartPosition{0, 0, 0};

// A stage-name text with its tween and a listener on all three events.
struct TweenRig {
  TweenRig() {
    object = scene.CreateObject("stageText");
    scene.MarkLive(*object);
    text = object->AddComponent<eng::UiText>();
    text->color = kStartColor;
    tween = object->AddComponent<MyTween>();
    counter = object->AddComponent<CompletionCounter>();
    tween->scaleCompleteCallback.Add(counter, "ScaleDone");
    tween->colorCompleteCallback.Add(counter, "ColorDone");
    tween->moveCompleteCallback.Add(counter, "MoveDone");
  }
  // `delay` is ignored for Scale, which has no such setting. The end values here must agree with
  // those in kChannels.
  void Enable(Channel c, float time, float delay = 0) {
    switch (c) {
      case Channel::Scale:
        tween->scaleEnabled = true;
        tween->scaleTime = time;
        tween->endScale = {2, 2, 2};
        break;
      case Channel::Color:
        tween->colorEnabled = true;
        tween->colorTime = time;
        tween->colorDelay = delay;
        tween->endColor = {1, 0, 0, 0.5f};
        break;
      case Channel::Move:
        tween->moveEnabled = true;
        tween->moveTime = time;
        tween->moveDelay = delay;
        tween->endPosition = {100, 50, 0};
        break;
    }
  }
  // Scale and position fill three places and pad the fourth with 0, so one comparison serves the
  // three channels.
  Values Read(Channel c) const {
    const eng::Transform& t = object->transform();
    switch (c) {
      case Channel::Scale:
        return {t.localScale().x, t.localScale().y, t.localScale().z, 0};
      case Channel::Color:
        return {text->color.r, text->color.g, text->color.b, text->color.a};
      case Channel::Move:
        return {t.localPosition().x, t.localPosition().y, t.localPosition().z, 0};
    }
    return {};
  }
  int Completions(Channel c) const {
    return c == Channel::Scale   ? counter->scale
           : c == Channel::Color ? counter->color
                                 : counter->move;
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) scene.Step(eng::FrameInput{});
  }

  eng::Scene scene;
  eng::GameObject* object = nullptr;
  eng::UiText* text = nullptr;
  MyTween* tween = nullptr;
  CompletionCounter* counter = nullptr;
};

class MyTweenTest : public ::testing::Test, protected TweenRig {};

// The tolerance absorbs float rounding in the interpolated values.
void ExpectNear(const Values& actual, const Values& expected) {
  for (size_t i = 0; i < actual.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "component " << i;
}

struct ChannelCase {
  Channel channel;
  Values start, half, end;
};
// The halves are linear midpoints: alpha goes from 1 to 0.5 and so stands at 0.75, green goes from
// 1 to 0 and stands at 0.5.
const ChannelCase kChannels[] = {
    {Channel::Scale, {1, 1, 1, 0}, {1.5f, 1.5f, 1.5f, 0}, {2, 2, 2, 0}},
    {Channel::Color, {1, 1, 1, 1}, {1, 0.5f, 0.5f, 0.75f}, {1, 0, 0, 0.5f}},
    {Channel::Move, {0, 0, 0, 0}, {50, 25, 0, 0}, {100, 50, 0, 0}},
};

TEST_F(MyTweenTest, EachTweenEndsInTheFirstFrameStrictlyPastItsDuration) {
  for (const ChannelCase& c : kChannels) {
    SCOPED_TRACE(static_cast<int>(c.channel));
    TweenRig rig;
    rig.Enable(c.channel, 0.5f);
    rig.scene.Activate();
    ExpectNear(rig.Read(c.channel), c.start);
    rig.Steps(15);
    ExpectNear(rig.Read(c.channel), c.half);
    // Frame 30 is exactly 0.5 s in: the end value, but not yet the end.
    rig.Steps(15);
    ExpectNear(rig.Read(c.channel), c.end);
    EXPECT_EQ(rig.Completions(c.channel), 0);
    EXPECT_TRUE(rig.tween->isPlaying());
    // Frame 31 is about 0.517 s in, the first strictly past 0.5 s, and completes the tween.
    rig.Steps(1);
    ExpectNear(rig.Read(c.channel), c.end);
    EXPECT_EQ(rig.Completions(c.channel), 1);
    EXPECT_FALSE(rig.tween->isPlaying());
    rig.Steps(5);
    EXPECT_EQ(rig.Completions(c.channel), 1);
  }
}

TEST_F(MyTweenTest, ADelayedTweenHoldsItsStartValueThenRunsForItsDuration) {
  for (const ChannelCase& c : kChannels) {
    if (c.channel == Channel::Scale) continue;  // the scale tween has no delay
    SCOPED_TRACE(static_cast<int>(c.channel));
    TweenRig rig;
    // Counted from Activate, the wait ends at frame 31, the midpoint is frame 46, the end value is
    // reached at 61 and the completion comes at 62.
    rig.Enable(c.channel, 0.5f, 0.5f);
    rig.scene.Activate();
    // The wait ends in the first frame past 0.5 s (frame 31), which only
    // restarts the clock.
    rig.Steps(31);
    ExpectNear(rig.Read(c.channel), c.start);
    rig.Steps(15);
    ExpectNear(rig.Read(c.channel), c.half);
    rig.Steps(15);
    EXPECT_EQ(rig.Completions(c.channel), 0);
    rig.Steps(1);
    ExpectNear(rig.Read(c.channel), c.end);
    EXPECT_EQ(rig.Completions(c.channel), 1);
  }
}

TEST_F(MyTweenTest, WithNothingEnabledItStopsAfterOneFrameAndFiresNothing) {
  scene.Activate();
  EXPECT_TRUE(tween->isPlaying());
  // Moved after activation, so a tween that wrote its start or end position anyway would be
  // noticed.
  object->transform().SetLocalPosition({3, 4, 0});
  Steps(1);
  EXPECT_FALSE(tween->isPlaying());
  Steps(60);
  EXPECT_EQ(object->transform().localPosition(), (eng::Vec3{3, 4, 0}));
  EXPECT_EQ(counter->scale + counter->color + counter->move, 0);
}

TEST_F(MyTweenTest, RelativeTargetsAreAddedToTheStartValues) {
  // Set before Activate, so it is the captured start: 10 + 5 gives 15. Likewise scale 1 + 0.5
  // gives 1.5, and z with an offset of 0 stays 1.
  object->transform().SetLocalPosition({10, 0, 0});
  tween->scaleEnabled = tween->scaleRelative = true;
  tween->scaleTime = 0.5f;
  tween->endScale = {0.5f, 0.5f, 0};
  tween->moveEnabled = tween->moveRelative = true;
  tween->moveTime = 0.5f;
  tween->endPosition = {5, 0, 0};
  scene.Activate();
  Steps(31);
  ExpectNear(Read(Channel::Scale), {1.5f, 1.5f, 1, 0});
  ExpectNear(Read(Channel::Move), {15, 0, 0, 0});
}

TEST_F(MyTweenTest, EveryEnableReplaysFromTheFirstCapturedValues) {
  Enable(Channel::Scale, 0.5f);
  Enable(Channel::Color, 0.5f);
  Enable(Channel::Move, 0.5f);
  scene.Activate();
  Steps(15);

  // Disabling midway leaves the object where it is.
  tween->SetEnabled(false);
  Steps(10);
  ExpectNear(Read(Channel::Scale), {1.5f, 1.5f, 1.5f, 0});

  // Later edits of the targets and moves by other code don't carry into a replay.
  tween->endScale = {9, 9, 9};
  object->transform().SetLocalPosition({-7, -7, 0});
  text->color = {0, 0, 1, 1};
  // Enabling puts the start values back at once, before a frame runs, and the scale then ends at
  // 2, not at the edited 9.
  tween->SetEnabled(true);
  ExpectNear(Read(Channel::Scale), {1, 1, 1, 0});
  ExpectNear(Read(Channel::Color), {1, 1, 1, 1});
  ExpectNear(Read(Channel::Move), {0, 0, 0, 0});
  Steps(31);
  ExpectNear(Read(Channel::Scale), {2, 2, 2, 0});
  // One, not two: the run cut off halfway fired nothing.
  EXPECT_EQ(counter->scale, 1);

  // Showing the object again is a replay too.
  object->transform().SetLocalScale({4, 4, 4});
  object->SetActive(false);
  object->SetActive(true);
  ExpectNear(Read(Channel::Scale), {1, 1, 1, 0});
  Steps(31);
  ExpectNear(Read(Channel::Move), {100, 50, 0, 0});
  EXPECT_EQ(counter->scale, 2);
  EXPECT_EQ(counter->color, 2);
  EXPECT_EQ(counter->move, 2);
}

TEST_F(MyTweenTest, AListenerThatHidesTheTextLetsTheNextShowReplayIt) {
  Enable(Channel::Move, 0.5f);
  // Switches off both the object and the tween from within the event, so both must be on again for
  // a replay.
  counter->onMove = [this] {
    object->SetActive(false);
    tween->SetEnabled(false);
  };
  scene.Activate();
  Steps(31);
  EXPECT_FALSE(object->activeSelf());
  ExpectNear(Read(Channel::Move), {100, 50, 0, 0});

  tween->SetEnabled(true);
  object->SetActive(true);
  // The start position is back as soon as both are on, without a step.
  ExpectNear(Read(Channel::Move), {0, 0, 0, 0});
  Steps(31);
  EXPECT_EQ(counter->move, 2);
}

}  // namespace
}  // namespace Orvane
