// A paused scene: its clock and everything that runs off it stand still,
// while what lives on a pause screen goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameScript.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Timing.h"
#include "engine/Ui.h"

namespace eng {
namespace {

// Counts its updates, routine steps and delayed calls; moves its object
// every frame; keeps the taps it sees.
class Mover : public Component {
 public:
  int updates = 0;
  int pausedUpdates = 0;
  int routineSteps = 0;
  int delayedCalls = 0;
  int taps = 0;

  // Invoke finds its method by name, so "Late" has to match the entry added in Methods. The same
  // table lets the button's onClick reach "Resume".
  void Start() override {
    StartRoutine(Ticking());
    Invoke("Late", 0.5);
  }
  void Update() override {
    ++updates;
    if (scene().TapThisFrame()) ++taps;
    Vec3 p = transform().position();
    // Moving by DeltaTime ties the position to game time, so an x that holds still shows that no
    // time reached the object.
    p.x += DeltaTime();
    transform().SetPosition(p);
  }
  void UpdateWhilePaused() override { ++pausedUpdates; }
  void Methods(MethodTable& t) override {
    t.Add("Late", [this] { ++delayedCalls; });
    t.Add("Resume", [this] { scene().SetPaused(false); });
  }

 private:
  // Endless by design: each pass counts one step and then suspends until the next frame, so
  // routineSteps grows by one per frame that runs routines.
  Routine Ticking() {
    for (;;) {
      ++routineSteps;
      co_await NextFrame{};
    }
  }
};

TEST(Pause, TheClockRoutinesDelayedCallsAndUpdatesStandStillWhileButtonsStillWork) {
  Scene scene;
  Mover* mover = scene.CreateObject("Mover")->AddComponent<Mover>();
  GameObject* resume = scene.CreateObject("Resume");
  resume->AddComponent<UiRect>();
  resume->AddComponent<UiButton>()->onClick.Add(mover, "Resume");
  scene.Activate();
  testkit::RunFrames(scene, 10);

  scene.SetPaused(true);
  // Taken after pausing but before any paused frame, so the checks below compare against the exact
  // moment the scene stopped.
  const double now = scene.Now();
  const uint64_t steps = scene.steps();
  const float x = mover->transform().position().x;
  const int updates = mover->updates, routineSteps = mover->routineSteps;
  FrameInput tap;
  tap.taps = 1;
  // Every paused frame carries a tap. Mover looks for taps in Update, so its count stays at 0 as
  // long as Update isn't called.
  for (int i = 0; i < 60; ++i) scene.Step(tap);
  EXPECT_EQ(scene.Now(), now);
  EXPECT_EQ(scene.steps(), steps + 60) << "the frames shown still count";
  EXPECT_EQ(mover->transform().position().x, x);
  EXPECT_EQ(mover->updates, updates);
  EXPECT_EQ(mover->routineSteps, routineSteps);
  EXPECT_EQ(mover->delayedCalls, 0) << "the call due after 0.5 s of game time waits";
  EXPECT_EQ(mover->taps, 0);
  EXPECT_EQ(mover->pausedUpdates, 60);

  // The frame that takes the press still counts as paused: after 30 more frames the clock and the
  // updates are ahead by exactly 30, not 31.
  FrameInput press;
  press.presses = {"Resume"};
  scene.Step(press);
  EXPECT_FALSE(scene.paused());
  testkit::RunFrames(scene, 30);
  EXPECT_NEAR(scene.Now(), now + 30 * Scene::kFrameSeconds, 1e-9)
      << "the clock goes on from where it stood";
  EXPECT_EQ(mover->updates, updates + 30);
  EXPECT_EQ(mover->routineSteps, routineSteps + 30);
  EXPECT_EQ(mover->delayedCalls, 1);
}

}  // namespace
}  // namespace eng
