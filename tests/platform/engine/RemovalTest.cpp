/*
 * Checks that removing an object mid-frame is deferred: the object and its child keep running and
 * stay findable until the frame ends, then vanish together. Hooks append entries such as update@2
 * to a shared log, and a script does the removal from inside a chosen frame. Activation happens in
 * frame 0, so the first frame run afterwards is frame 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameScript.h"
#include "HookLog.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Scene.h"

namespace eng {
namespace {

using ::testing::ElementsAre;
using testkit::AddHookLog;
using testkit::CallsOf;
using testkit::FrameScript;
using testkit::HookLog;
using testkit::RunFrames;

// Who calls Remove: an object updated before the doomed one, one updated
// after it, or the doomed object itself.
enum class Remover { Earlier, Later, Itself };

class RemovalTest : public ::testing::TestWithParam<Remover> {
 protected:
  // Declaration order matters: the sink needs the log to exist, and the scene is destroyed first,
  // while both are still there.
  std::vector<std::string> log;
  testkit::HookLogSink sink{log};
  Scene scene;
};

TEST_P(RemovalTest, RemovedObjectLastsUntilTheEndOfTheFrame) {
  GameObject* earlier = scene.CreateObject("Earlier");
  GameObject* doomed = scene.CreateObject("Doomed");
  doomed->SetTag("Enemy");
  GameObject* child = scene.CreateObject("Wing", doomed);
  GameObject* later = scene.CreateObject("Later");
  AddHookLog(doomed, "doomed");
  AddHookLog(child, "child");
  GameObject* remover = GetParam() == Remover::Earlier ? earlier
                        : GetParam() == Remover::Later ? later
                                                       : doomed;
  auto* script = remover->AddComponent<FrameScript>();
  scene.Activate();

  const Ref<GameObject> doomedRef(doomed), childRef(child);
  const Ref<HookLog> logRef(doomed->GetComponent<HookLog>());
  bool foundRightAfterRemoving = false;
  // Runs in frame 2 and captures locals by reference, so they must outlive the frames run below.
  // With Earlier it fires before the doomed object's own update, yet update@2 is still expected.
  script->At(2, [&] {
    scene.Remove(doomed);
    foundRightAfterRemoving = scene.FindWithTag("Enemy") == doomed;
  });
  const size_t objectsBefore = scene.objects().size();

  RunFrames(scene, 2);
  EXPECT_TRUE(foundRightAfterRemoving);
  EXPECT_THAT(CallsOf(log, "doomed"),
              ElementsAre("create@0", "enable@0", "start@1", "update@1", "update@2", "disable@2"));
  EXPECT_THAT(CallsOf(log, "child"),
              ElementsAre("create@0", "enable@0", "start@1", "update@1", "update@2", "disable@2"));
  EXPECT_EQ(scene.FindWithTag("Enemy"), nullptr);
  EXPECT_EQ(scene.Find("Doomed"), nullptr);
  // The raw pointers doomed and child must not be dereferenced any more; the refs can still be
  // asked because they turn null.
  EXPECT_EQ(doomedRef.Get(), nullptr);
  EXPECT_EQ(childRef.Get(), nullptr);
  EXPECT_EQ(logRef.Get(), nullptr);
  // Doomed and Wing are gone, Earlier and Later remain.
  EXPECT_EQ(scene.objects().size(), objectsBefore - 2);

  RunFrames(scene, 2);
  // Still the six entries listed above: two further frames added no update and no second disable.
  EXPECT_EQ(CallsOf(log, "doomed").size(), 6u);
}

INSTANTIATE_TEST_SUITE_P(Removers, RemovalTest,
                         ::testing::Values(Remover::Earlier, Remover::Later, Remover::Itself),
                         [](const auto& info) {
                           return std::string(info.param == Remover::Earlier ? "Earlier"
                                              : info.param == Remover::Later ? "Later"
                                                                             : "Itself");
                         });

TEST(RemovalOfAChild, LeavesTheParentAndItsOtherChildren) {
  Scene scene;
  GameObject* parent = scene.CreateObject("Parent");
  GameObject* gone = scene.CreateObject("Gone", parent);
  GameObject* kept = scene.CreateObject("Kept", parent);
  scene.Activate();
  // Called between frames, so one frame is run to carry the removal out.
  scene.Remove(gone);
  RunFrames(scene, 1);
  EXPECT_THAT(parent->children(), ElementsAre(kept));
  EXPECT_EQ(scene.Find("Parent/Kept"), kept);
  EXPECT_EQ(scene.Find("Parent/Gone"), nullptr);
}

}  // namespace
}  // namespace eng
