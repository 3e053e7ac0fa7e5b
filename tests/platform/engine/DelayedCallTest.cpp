/*
 * Checks in which frame a call asked for through Invoke runs, and what cancels it. The host
 * receives the calls and writes a note when one runs; the director changes things inside chosen
 * frames. With 60 frames to a second, an expected note such as A@12 is the asking frame plus
 * seconds times 60.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FrameScript.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace eng {
namespace {

using ::testing::ElementsAre;
using testkit::FrameScript;
using testkit::RunFrames;

class DelayedCallTest : public ::testing::Test {
 protected:
  DelayedCallTest() {
    hostObject = scene.CreateObject("Host");
    host = hostObject->AddComponent<FrameScript>();
    host->notes = &notes;
    director = scene.CreateObject("Director")->AddComponent<FrameScript>();
    scene.Activate();
  }

  // Declared before the scene so that it outlives the host, which keeps a pointer to it.
  std::vector<std::string> notes;
  Scene scene;
  GameObject* hostObject;
  FrameScript* host;
  FrameScript* director;
};

struct DueCase {
  bool fromUpdate;  // asked for inside a frame, or between frames
  int askedAt;
  double seconds;
  std::string ranAt;
};

class DelayedCallDueTest : public DelayedCallTest, public ::testing::WithParamInterface<DueCase> {};

TEST_P(DelayedCallDueTest, RunsInTheFirstFrameAtOrAfterItsTime) {
  const DueCase c = GetParam();
  if (c.fromUpdate) {
    director->At(c.askedAt, [&] { host->Invoke("A", c.seconds); });
  } else {
    RunFrames(scene, c.askedAt);
    host->Invoke("A", c.seconds);
  }
  RunFrames(scene, 60);
  EXPECT_THAT(notes, ElementsAre(c.ranAt));
}

// After frame 3, 0.5 seconds are 30 frames, hence A@33. With no delay, a call asked for in the
// Update of frame 4 still runs in that frame, while one asked for between frames waits for frame
// 5.
INSTANTIATE_TEST_SUITE_P(Dues, DelayedCallDueTest,
                         ::testing::Values(DueCase{false, 0, 0.2, "A@12"}, DueCase{false, 3, 0.5, "A@33"},
                                           DueCase{false, 4, 0.0, "A@5"}, DueCase{true, 4, 0.0, "A@4"},
                                           DueCase{true, 4, 0.2, "A@16"}, DueCase{true, 4, 1.0 / 60, "A@5"}),
                         [](const auto& info) {
                           const DueCase& c = info.param;
                           return std::string(c.fromUpdate ? "InFrame" : "AfterFrame") +
                                  std::to_string(c.askedAt) + "For" +
                                  std::to_string(std::lround(c.seconds * 1000)) + "ms";
                         });

// A, B and C all fall on frame 30: 0 + 30, 12 + 18 and 18 + 12. Their times, as sums of doubles,
// may differ slightly, which must not change the order.
TEST_F(DelayedCallTest, CallsDueInOneFrameRunInTheOrderAskedFor) {
  host->Invoke("A", 0.5);
  host->Invoke("D", 0.1);
  director->At(12, [&] { host->Invoke("B", 0.3); });
  director->At(18, [&] { host->Invoke("C", 0.2); });
  RunFrames(scene, 40);
  EXPECT_THAT(notes, ElementsAre("D@6", "A@30", "B@30", "C@30"));
}

TEST_F(DelayedCallTest, CallIsDroppedWhenItsHostIsRemoved) {
  host->Invoke("A", 0.2);
  director->At(3, [&] { scene.Remove(hostObject); });
  RunFrames(scene, 30);
  EXPECT_TRUE(notes.empty());
}

// Frame 12 finds the host hidden and frame 18 finds it disabled, and both calls still run.
TEST_F(DelayedCallTest, HidingOrDisablingTheHostDoesNotCancelTheCall) {
  host->Invoke("A", 0.2);
  host->Invoke("B", 0.3);
  director->At(3, [&] { hostObject->SetActive(false); });
  director->At(14, [&] {
    hostObject->SetActive(true);
    host->SetEnabled(false);
  });
  RunFrames(scene, 30);
  EXPECT_THAT(notes, ElementsAre("A@12", "B@18"));
}

}  // namespace
}  // namespace eng
