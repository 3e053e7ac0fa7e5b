/*
 * Exercises coroutine routines hosted by a component: when their steps run, how long waits last,
 * and what stopping, hiding or removing does to them. Small routines record frames or count steps
 * through pointers, and the tests run the scene frame by frame and compare those records.
 * Activation leaves the clock at frame 0, so a routine started there takes its first step in frame
 * 0 and its second in frame 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "FrameScript.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

namespace eng {
namespace {

using ::testing::ElementsAre;
using testkit::FrameScript;
using testkit::RunFrames;

// Notes the game frame of each of its `steps` steps, one step per frame.
Routine NoteEachFrame(const Scene* scene, std::vector<uint64_t>* frames, int steps) {
  for (int i = 0; i < steps; ++i) {
    frames->push_back(scene->clock().frame);
    co_await NextFrame{};
  }
}

// Counts its steps forever, one per frame.
Routine CountForever(int* steps) {
  for (;;) {
    ++*steps;
    co_await NextFrame{};
  }
}

// Notes the frame it starts in and the frame its wait ends in.
Routine NoteWait(const Scene* scene, double seconds, std::vector<uint64_t>* frames) {
  frames->push_back(scene->clock().frame);
  co_await WaitSeconds{seconds};
  frames->push_back(scene->clock().frame);
}

// Waits two frames, then starts a NoteEachFrame routine from inside its step.
Routine StartAnotherInTwoFrames(Component* host, std::vector<uint64_t>* frames) {
  // Started in frame 0, this waits through frame 1 and into frame 2, so the inner start happens
  // during frame 2.
  co_await NextFrame{};
  co_await NextFrame{};
  host->StartRoutine(NoteEachFrame(&host->scene(), frames, 3));
}

// The host sits below Parent so that either object can be hidden or removed. The director lives on
// an object of its own and keeps running when they go.
class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() {
    parent = scene.CreateObject("Parent");
    hostObject = scene.CreateObject("Host", parent);
    host = hostObject->AddComponent<FrameScript>();
    director = scene.CreateObject("Director")->AddComponent<FrameScript>();
    scene.Activate();
  }

  // Declared before the scene and so destroyed after it, because routines hold pointers to these
  // lists.
  std::vector<uint64_t> frames;
  std::vector<std::string> notes;
  Scene scene;
  GameObject* parent;
  GameObject* hostObject;
  FrameScript* host;
  FrameScript* director;
};

enum class StartedFrom { BetweenFrames, Update, AnotherRoutine };

class RoutineStartTest : public RoutineTest, public ::testing::WithParamInterface<StartedFrom> {};

// All three starts land in frame 2: after two finished frames, in the update of frame 2, or in a
// routine that has waited twice. The first note must therefore be 2 each time.
TEST_P(RoutineStartTest, FirstStepRunsInsideTheStartAndEachLaterStepOneFrameLater) {
  switch (GetParam()) {
    case StartedFrom::BetweenFrames:
      RunFrames(scene, 2);
      host->StartRoutine(NoteEachFrame(&scene, &frames, 3));
      break;
    case StartedFrom::Update:
      host->At(2, [&] { host->StartRoutine(NoteEachFrame(&scene, &frames, 3)); });
      RunFrames(scene, 2);
      break;
    case StartedFrom::AnotherRoutine:
      host->StartRoutine(StartAnotherInTwoFrames(host, &frames));
      RunFrames(scene, 2);
      break;
  }
  EXPECT_THAT(frames, ElementsAre(2u)) << "the first step runs at once, and only once that frame";
  // Five frames are more than the two steps left, so a step too many would show up.
  RunFrames(scene, 5);
  EXPECT_THAT(frames, ElementsAre(2u, 3u, 4u));
}

INSTANTIATE_TEST_SUITE_P(Starts, RoutineStartTest,
                         ::testing::Values(StartedFrom::BetweenFrames, StartedFrom::Update,
                                           StartedFrom::AnotherRoutine),
                         [](const auto& info) {
                           return std::string(info.param == StartedFrom::BetweenFrames ? "BetweenFrames"
                                              : info.param == StartedFrom::Update      ? "InUpdate"
                                                                                       : "InRoutine");
                         });

// The routine starts after startFrame frames have run; resumeFrame is an absolute frame number,
// not a count from the start.
struct WaitCase {
  int startFrame;
  double seconds;
  uint64_t resumeFrame;
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, WaitResumesInTheFirstFrameAtLeastThatLate) {
  const WaitCase c = GetParam();
  RunFrames(scene, c.startFrame);
  // The loop gives up five frames past the expected one, so a wait that never ends fails the check
  // instead of hanging.
  host->StartRoutine(NoteWait(&scene, c.seconds, &frames));
  while (frames.size() < 2 && scene.clock().frame < c.resumeFrame + 5) RunFrames(scene, 1);
  EXPECT_THAT(frames, ElementsAre(static_cast<uint64_t>(c.startFrame), c.resumeFrame));
}

INSTANTIATE_TEST_SUITE_P(Waits, RoutineWaitTest,
                         ::testing::Values(WaitCase{0, 0.2, 12}, WaitCase{7, 0.2, 19},
                                           WaitCase{1000, 0.2, 1012}, WaitCase{3, 0.21, 16},
                                           WaitCase{5, 1.0 / 60, 6}, WaitCase{5, 0.0, 6},
                                           WaitCase{0, 3.0, 180}),
                         [](const auto& info) {
                           // Test names allow no decimal point, hence whole milliseconds: 1/60 s
                           // becomes 17ms.
                           return "FromFrame" + std::to_string(info.param.startFrame) + "For" +
                                  std::to_string(std::lround(info.param.seconds * 1000)) + "ms";
                         });

TEST_F(RoutineTest, StoppedRoutineResumesWhereItStopped) {
  // The routine still points at this local when the test returns, so no frame may run after that.
  int steps = 0;
  const RoutineHandle handle = host->StartRoutine(CountForever(&steps));
  RunFrames(scene, 2);
  // One step at the start in frame 0, then one each in frames 1 and 2.
  ASSERT_EQ(steps, 3);

  host->StopRoutine(handle);
  RunFrames(scene, 5);
  EXPECT_EQ(steps, 3);
  // Stopped is a state of its own, neither running nor finished, which is why the routine can be
  // resumed.
  EXPECT_FALSE(handle.Running());
  EXPECT_FALSE(handle.Finished());

  host->ResumeRoutine(handle);
  EXPECT_EQ(steps, 3) << "resuming waits for the next frame";
  RunFrames(scene, 2);
  EXPECT_EQ(steps, 5);
  EXPECT_TRUE(handle.Running());
}

enum class Ending { RemoveHost, RemoveParent, HideHost, HideParent };

struct EndingCase {
  const char* name;
  Ending ending;
  int stepsWhenRunning;  // removal waits for the end of the frame, hiding does not
};

class RoutineEndingTest : public RoutineTest,
                          public ::testing::WithParamInterface<std::tuple<EndingCase, bool>> {};

// Steps come in frames 0 and 1, then the director acts in its update of frame 2. Removal lets the
// step of frame 2 through, giving 3; hiding ends the routine before that step, giving 2. A routine
// stopped after frame 1 stays at 2 but must end as well.
TEST_P(RoutineEndingTest, RoutineEndsWithItsHostAndStaysEnded) {
  const auto [c, stopped] = GetParam();
  int steps = 0;
  const RoutineHandle handle = host->StartRoutine(CountForever(&steps));
  RunFrames(scene, 1);
  if (stopped) host->StopRoutine(handle);
  director->At(2, [&, ending = c.ending] {
    switch (ending) {
      case Ending::RemoveHost:
        scene.Remove(hostObject);
        break;
      case Ending::RemoveParent:
        scene.Remove(parent);
        break;
      case Ending::HideHost:
        hostObject->SetActive(false);
        break;
      case Ending::HideParent:
        parent->SetActive(false);
        break;
    }
  });
  RunFrames(scene, 1);
  EXPECT_EQ(steps, stopped ? 2 : c.stepsWhenRunning);
  EXPECT_TRUE(handle.Finished());

  // Goes through the director because the host may be destroyed by now. Neither this call nor
  // showing the object again may revive a finished routine.
  director->ResumeRoutine(handle);
  if (c.ending == Ending::HideHost) hostObject->SetActive(true);
  if (c.ending == Ending::HideParent) parent->SetActive(true);
  const int ended = steps;
  RunFrames(scene, 3);
  EXPECT_EQ(steps, ended);
  EXPECT_FALSE(handle.Running());
}

INSTANTIATE_TEST_SUITE_P(
    Endings, RoutineEndingTest,
    ::testing::Combine(::testing::Values(EndingCase{"RemoveHost", Ending::RemoveHost, 3},
                                         EndingCase{"RemoveParent", Ending::RemoveParent, 3},
                                         EndingCase{"HideHost", Ending::HideHost, 2},
                                         EndingCase{"HideParent", Ending::HideParent, 2}),
                       ::testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "WhileStopped" : "");
    });

TEST_F(RoutineTest, RoutineOnAHiddenObjectNeverRuns) {
  hostObject->SetActive(false);
  // Even the first step, which otherwise runs inside StartRoutine, is skipped, and the handle
  // counts as finished although the object is shown later.
  const RoutineHandle handle = host->StartRoutine(NoteEachFrame(&scene, &frames, 3));
  hostObject->SetActive(true);
  RunFrames(scene, 3);
  EXPECT_TRUE(frames.empty());
  EXPECT_TRUE(handle.Finished());
}

// Hides or removes its own object in step `atStep` (0 is the first step),
// then carries on.
Routine EndOwnHost(GameObject* own, bool remove, int atStep, std::vector<std::string>* notes) {
  for (int step = 0;; ++step) {
    if (step == atStep) {
      if (remove)
        own->scene().Remove(own);
      else
        own->SetActive(false);
      // Reached after the host was hidden or removed, which proves that the current step is not
      // cut short.
      notes->push_back("rest of the step " + std::to_string(step));
    }
    co_await NextFrame{};
  }
}

class RoutineEndingItsHostTest : public RoutineTest,
                                 public ::testing::WithParamInterface<std::tuple<bool, int>> {};

// With atStep 0 the host is hidden or removed inside StartRoutine, before the handle is returned;
// with 2 it happens in frame 2. The extra frames would let a surviving routine step on, and
// Finished would then be false.
TEST_P(RoutineEndingItsHostTest, FinishesItsStepThenEnds) {
  const auto [remove, atStep] = GetParam();
  const RoutineHandle handle = host->StartRoutine(EndOwnHost(hostObject, remove, atStep, &notes));
  RunFrames(scene, atStep + 3);
  EXPECT_THAT(notes, ElementsAre("rest of the step " + std::to_string(atStep)));
  EXPECT_TRUE(handle.Finished());
}

INSTANTIATE_TEST_SUITE_P(HideOrRemove, RoutineEndingItsHostTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(0, 2)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "Remove" : "Hide") + "InStep" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace eng
