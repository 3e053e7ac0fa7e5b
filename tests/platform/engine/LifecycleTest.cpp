/*
 * Checks when the scene calls a component's hooks and how being hidden passes down the object
 * tree. HookLog components write their hooks with the frame number into the fixture's log, and the
 * tests compare what one label received or the order across objects. The clock stands at 0 until
 * the first frame, and a hook caused between frames carries the number of the last frame run. The
 * hierarchy test needs no log and asks the objects themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameScript.h"
#include "HookLog.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Template.h"

namespace eng {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testkit::AddHookLog;
using testkit::CallsOf;
using testkit::FrameScript;
using testkit::HookLog;
using testkit::RunFrames;

class LifecycleTest : public ::testing::Test {
 protected:
  std::vector<std::string> Calls(std::string_view label) const { return CallsOf(log, label); }
  // The log's Start and Update calls only.
  std::vector<std::string> Ticks() const {
    std::vector<std::string> ticks;
    for (const std::string& e : log)
      if (e.find(":start@") != std::string::npos || e.find(":update@") != std::string::npos)
        ticks.push_back(e);
    return ticks;
  }

  // The order of these members matters: the scene is destroyed first, then the sink, then the log,
  // so a hook called while the scene is torn down still has a log to write to.
  std::vector<std::string> log;
  testkit::HookLogSink sink{log};
  Scene scene;
};

TEST_F(LifecycleTest, HiddenObjectsWaitUntilShownAndAreCreatedOnce) {
  GameObject* shown = scene.CreateObject("Shown");
  AddHookLog(shown, "shown");
  GameObject* hiddenUnderShown = scene.CreateObject("HiddenChild", shown);
  hiddenUnderShown->SetActive(false);
  AddHookLog(hiddenUnderShown, "hiddenChild");
  GameObject* hidden = scene.CreateObject("Hidden");
  hidden->SetActive(false);
  AddHookLog(hidden, "hidden");
  AddHookLog(scene.CreateObject("UnderHidden", hidden), "underHidden");

  scene.Activate();
  // The second call must not repeat create or enable.
  scene.Activate();
  EXPECT_THAT(Calls("shown"), ElementsAre("create@0", "enable@0"));
  RunFrames(scene, 2);
  EXPECT_THAT(Calls("hidden"), IsEmpty());
  EXPECT_THAT(Calls("underHidden"), IsEmpty());
  EXPECT_THAT(Calls("hiddenChild"), IsEmpty());

  // Showing the parent calls the hooks at once, for its child too, without waiting for a frame;
  // two frames have run, hence @2.
  hidden->SetActive(true);
  EXPECT_THAT(Calls("hidden"), ElementsAre("create@2", "enable@2"));
  EXPECT_THAT(Calls("underHidden"), ElementsAre("create@2", "enable@2"));
  RunFrames(scene, 1);
  // Hiding and showing again brings disable and enable but no second create.
  hidden->SetActive(false);
  hidden->SetActive(true);
  EXPECT_THAT(Calls("hidden"),
              ElementsAre("create@2", "enable@2", "start@3", "update@3", "disable@3", "enable@3"));
  EXPECT_THAT(Calls("hiddenChild"), IsEmpty());
}

TEST_F(LifecycleTest, EnableAndDisableFollowShowingHidingAndSwitching) {
  GameObject* parent = scene.CreateObject("Parent");
  GameObject* object = scene.CreateObject("Object", parent);
  HookLog* h = AddHookLog(object, "h");
  scene.Activate();
  log.clear();

  h->SetEnabled(false);
  h->SetEnabled(false);
  h->SetEnabled(true);
  object->SetActive(false);
  h->SetEnabled(false);  // hidden already: nothing to tell
  object->SetActive(true);
  h->SetEnabled(true);
  parent->SetActive(false);
  object->SetActive(false);  // hidden through its parent already
  // Changes nothing for h, since the object itself is still hidden; the last enable comes from the
  // next line.
  parent->SetActive(true);
  object->SetActive(true);
  EXPECT_THAT(Calls("h"),
              ElementsAre("disable@0", "enable@0", "disable@0", "enable@0", "disable@0", "enable@0"));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdateOfEveryComponent) {
  AddHookLog(scene.CreateObject("First"), "first");
  AddHookLog(scene.CreateObject("Second"), "second");
  HookLog* late = AddHookLog(scene.CreateObject("Late"), "late");
  // Switched off before Activate, so it neither starts nor updates in the first two frames.
  late->SetEnabled(false);
  scene.Activate();
  RunFrames(scene, 2);
  EXPECT_THAT(Ticks(), ElementsAre("first:start@1", "second:start@1", "first:update@1", "second:update@1",
                                   "first:update@2", "second:update@2"));

  log.clear();
  // Late starts in frame 3 before the other components update, then takes its turn after them, as
  // it was created last.
  late->SetEnabled(true);
  RunFrames(scene, 2);
  EXPECT_THAT(Ticks(), ElementsAre("late:start@3", "first:update@3", "second:update@3", "late:update@3",
                                   "first:update@4", "second:update@4", "late:update@4"));
}

TEST_F(LifecycleTest, ObjectsMadeDuringUpdateStartInTheNextFrame) {
  RegisterEngineComponents();
  // The template names its components by type, so TestHookLog has to be registered before the Bird
  // is instantiated.
  ComponentRegistry::Instance().Add<HookLog>();
  auto bird = std::make_shared<Template>();
  bird->name = "Bird";
  bird->description = nlohmann::json::parse(R"({
    "name": "Bird", "components": [{"type": "TestHookLog", "label": "bird"}],
    "children": [{"name": "Wing", "components": [{"type": "TestHookLog", "label": "wing"}]}]
  })");
  scene.AddTemplate(bird);
  auto* spawner = scene.CreateObject("Spawner")->AddComponent<FrameScript>();
  // Runs inside the Update of frame 2: create and enable follow in that frame, start and update
  // wait for frame 3, for the child Wing as well.
  spawner->At(2, [&] { scene.Instantiate(*scene.FindTemplate("Bird"), {}, 0); });
  scene.Activate();

  RunFrames(scene, 3);
  EXPECT_THAT(Calls("bird"), ElementsAre("create@2", "enable@2", "start@3", "update@3"));
  EXPECT_THAT(Calls("wing"), ElementsAre("create@2", "enable@2", "start@3", "update@3"));
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// The shown-in-hierarchy state is kept per object, so moving an object
// between shown and hidden parents must carry its whole subtree along.
TEST(HierarchyTest, ReparentingCarriesTheShownStateToTheWholeSubtree) {
  Scene scene;
  GameObject* shownRoot = scene.CreateObject("ShownRoot");
  GameObject* hiddenRoot = scene.CreateObject("HiddenRoot");
  hiddenRoot->SetActive(false);
  GameObject* mover = scene.CreateObject("Mover", hiddenRoot);
  GameObject* grandchild = scene.CreateObject("Grandchild", mover);
  grandchild->SetTag("Probe");
  scene.Activate();
  EXPECT_FALSE(grandchild->activeInHierarchy());
  // The tag search skips hidden objects, and the grandchild is hidden through the root although it
  // is itself switched on.
  EXPECT_EQ(scene.FindWithTag("Probe"), nullptr);

  mover->SetParent(shownRoot);
  EXPECT_TRUE(grandchild->activeInHierarchy());
  EXPECT_EQ(scene.FindWithTag("Probe"), grandchild);

  mover->SetParent(hiddenRoot);
  EXPECT_FALSE(grandchild->activeInHierarchy());
  // Showing the root reaches two levels down, as the mover itself was not switched off.
  hiddenRoot->SetActive(true);
  EXPECT_TRUE(grandchild->activeInHierarchy());
  // Hiding works downwards: the root above the mover stays shown.
  mover->SetActive(false);
  EXPECT_FALSE(grandchild->activeInHierarchy());
  EXPECT_TRUE(hiddenRoot->activeInHierarchy());
}

}  // namespace
}  // namespace eng
