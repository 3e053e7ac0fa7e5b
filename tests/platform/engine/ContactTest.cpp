/*
 * Checks when the scene reports that two colliders have begun to touch. Build places a collider
 * under a parent object next to a ContactLog, Activate and RunFrames let the scene find the pairs,
 * and the test then reads the logs. The first suite runs a table of shape pairs through a single
 * frame to test the geometry. The tests on ContactTest cover what happens over time: staying in
 * touch, leaving and coming back, removal, and handlers that change the scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameScript.h"
#include "engine/Collider.h"
#include "engine/ContactSystem.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace eng {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using testkit::FrameScript;
using testkit::RunFrames;

// Keeps the colliders each contact began with.
class ContactLog : public Component {
 public:
  // Keeps order and repeats, so a test can count how often a contact began. An entry may outlast
  // its collider, so the tests compare these pointers and do not follow them.
  std::vector<const Collider*> began;
  void OnContactBegin(Collider& other) override { began.push_back(&other); }
};

enum class Shape { Box, Circle, Triangle };

struct Placement {
  Vec2 position;
  float degrees = 0;
  Vec2 scale{1, 1};
};

// A unit box, a circle of radius 0.5, or the right triangle (-1,-1) (1,-1)
// (-1,1), placed under a parent.
struct Body {
  Shape shape;
  Placement local;
  Placement parent;
  // Lies in the object's own space: an offset of (2, 0) on an object turned by 90 degrees ends up
  // at (0, 2).
  Vec2 offset;
};

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct OverlapCase {
  const char* name;
  Body a;
  Body b;
  bool overlaps;
};

void Place(Transform& t, const Placement& p) {
  t.SetLocalPosition({p.position.x, p.position.y, 0});
  t.SetLocalRotation(p.degrees);
  t.SetLocalScale({p.scale.x, p.scale.y, 1});
}

// The parent is called name + "Parent", so body A is found under the path AParent/A. The caller
// activates the scene afterwards, when points and offset are already set.
Collider* Build(Scene& scene, const Body& body, const std::string& name) {
  GameObject* parent = scene.CreateObject(name + "Parent");
  Place(parent->transform(), body.parent);
  GameObject* o = scene.CreateObject(name, parent);
  Place(o->transform(), body.local);
  o->AddComponent<ContactLog>();
  Collider* c = nullptr;
  switch (body.shape) {
    case Shape::Box:
      c = o->AddComponent<BoxCollider>();
      break;
    case Shape::Circle:
      c = o->AddComponent<CircleCollider>();
      break;
    case Shape::Triangle: {
      auto* p = o->AddComponent<PolygonCollider>();
      // Counter-clockwise with the right angle at (-1, -1); the long side runs along x + y = 0. A
      // mirroring parent turns the order clockwise.
      p->points = {{-1, -1}, {1, -1}, {-1, 1}};
      c = p;
      break;
    }
  }
  c->offset = body.offset;
  return c;
}

class OverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(OverlapTest, ContactBeginsExactlyWhenTheShapesOverlap) {
  const OverlapCase& c = GetParam();
  Scene scene;
  Collider* a = Build(scene, c.a, "A");
  Collider* b = Build(scene, c.b, "B");
  scene.Activate();
  // One frame is enough for a contact to be told, and ElementsAre below also fails if it is told
  // twice.
  RunFrames(scene, 1);
  const auto& aBegan = a->gameObject().GetComponent<ContactLog>()->began;
  const auto& bBegan = b->gameObject().GetComponent<ContactLog>()->began;
  if (c.overlaps) {
    EXPECT_THAT(aBegan, ElementsAre(b));
    EXPECT_THAT(bBegan, ElementsAre(a));
  } else {
    EXPECT_TRUE(aBegan.empty());
    EXPECT_TRUE(bBegan.empty());
  }
}

Placement At(float x, float y, float degrees = 0, Vec2 scale = {1, 1}) { return {{x, y}, degrees, scale}; }
const Placement kHere = At(0, 0);
Body Box(Placement local = kHere, Placement parent = kHere, Vec2 offset = {}) {
  return {Shape::Box, local, parent, offset};
}
Body Circle(Placement local = kHere, Placement parent = kHere) { return {Shape::Circle, local, parent, {}}; }
Body Triangle(Placement local = kHere, Placement parent = kHere) {
  return {Shape::Triangle, local, parent, {}};
}

// The numbers sit close to the limit. A box turned by 45 degrees reaches 0.707 along x, past the
// other's edge at 1.15 - 0.5 = 0.65, yet at (1.15, 0.75) the near corner (0.65, 0.25) has x + y =
// 0.9 and stays outside. Under the doubled parent 0.7 becomes 1.4 and the right edge 2.4, past
// 2.1. A circle at (0.9, 0.9) is 0.566 from the box corner and misses with radius 0.5; at (0.85,
// 0.85) it is 0.495 and touches. From the triangle's slope, (0.5, 0.5) is 0.707 away and (0.3,
// 0.3) is 0.424.
INSTANTIATE_TEST_SUITE_P(
    Placements, OverlapTest,
    ::testing::Values(
        OverlapCase{"BoxesApart", Box(), Box(At(1.1f, 0)), false},
        OverlapCase{"BoxesOverlapping", Box(), Box(At(0.9f, 0.3f)), true},
        OverlapCase{"BoxesTouchingEdges", Box(), Box(At(1, 0)), true},
        OverlapCase{"BoxTurnedReachesWithItsCorner", Box(At(0, 0, 45)), Box(At(1.15f, 0)), true},
        OverlapCase{"BoxTurnedPullsItsSidesIn", Box(At(0, 0, 45)), Box(At(1.15f, 0.75f)), false},
        OverlapCase{"BoxWidenedReaches", Box(At(0, 0, 0, {2, 1})), Box(At(1.4f, 0)), true},
        OverlapCase{"BoxHeightenedDoesNotWiden", Box(At(0, 0, 0, {1, 3})), Box(At(1.4f, 0)), false},
        OverlapCase{"ChildOfAWidenedParent", Box(At(0.7f, 0), At(0, 0, 0, {2, 2})), Box(At(2.6f, 0)), true},
        OverlapCase{"ChildOfATurnedParentMovesUp", Box(At(2, 0), At(0, 0, 90)), Box(At(0, 2.9f)), true},
        OverlapCase{"ChildOfATurnedParentLeavesItsPlace", Box(At(2, 0), At(0, 0, 90)), Box(At(2, 0)), false},
        OverlapCase{"OffsetTurnsWithItsObject", Box(At(0, 0, 90), kHere, {2, 0}), Box(At(0, 2.9f)), true},
        OverlapCase{"CirclesOverlapping", Circle(), Circle(At(0.6f, 0.7f)), true},
        OverlapCase{"CirclesApart", Circle(), Circle(At(0.75f, 0.75f)), false},
        OverlapCase{"CircleGrownReaches", Circle(At(0, 0, 0, {2, 2})), Circle(At(1.4f, 0)), true},
        OverlapCase{"CircleTakesItsLargerScale", Circle(At(0, 0, 0, {0.5f, 2})), Circle(At(1.4f, 0)), true},
        OverlapCase{"CircleUnderAShrunkParent", Circle(At(1, 0), At(0, 0, 0, {0.5f, 0.5f})),
                    Circle(At(-0.2f, 0)), true},
        OverlapCase{"CircleBesideABoxCorner", Box(), Circle(At(0.9f, 0.9f)), false},
        OverlapCase{"CircleCuttingABoxCorner", Box(), Circle(At(0.85f, 0.85f)), true},
        OverlapCase{"CircleBesideABox", Box(), Circle(At(1.1f, 0)), false},
        OverlapCase{"CircleMeetsATurnedBoxCorner", Box(At(0, 0, 45)), Circle(At(1.1f, 0)), true},
        OverlapCase{"BoxBeyondTheTriangleSlope", Triangle(), Box(At(0.7f, 0.3f, 0, {0.4f, 0.4f})), false},
        OverlapCase{"TriangleTurnedCoversTheBox", Triangle(At(0, 0, 180)),
                    Box(At(0.7f, 0.3f, 0, {0.4f, 0.4f})), true},
        OverlapCase{"TriangleMirroredByItsParent", Triangle(kHere, At(0, 0, 0, {-1, 1})),
                    Box(At(0.7f, 0.3f, 0, {0.4f, 0.4f})), true},
        OverlapCase{"CircleBeyondTheTriangleSlope", Triangle(), Circle(At(0.5f, 0.5f)), false},
        OverlapCase{"CircleOverTheTriangleSlope", Triangle(), Circle(At(0.3f, 0.3f)), true}),
    [](const auto& info) { return std::string(info.param.name); });

class ContactTest : public ::testing::Test {
 protected:
  // The boxes share y = 0 and are 1 wide, so two of them touch when their x values differ by no
  // more than 1.
  Collider* BoxAt(const std::string& name, float x) { return Build(scene, Box(At(x, 0)), name); }
  static const std::vector<const Collider*>& Began(const Collider* c) {
    return c->gameObject().GetComponent<ContactLog>()->began;
  }

  Scene scene;
};

// B and C both touch A but are 1.1 apart, so they must not report each other. Five frames of
// steady touch must still leave one entry per pair.
TEST_F(ContactTest, ContactBeginsOncePerTouchingPairOnBothObjects) {
  Collider* a = BoxAt("A", 0);
  Collider* b = BoxAt("B", 0.5f);
  Collider* c = BoxAt("C", -0.6f);
  Collider* far = BoxAt("Far", 9);
  scene.Activate();
  RunFrames(scene, 5);
  EXPECT_THAT(Began(a), UnorderedElementsAre(b, c));
  EXPECT_THAT(Began(b), UnorderedElementsAre(a));
  EXPECT_THAT(Began(c), UnorderedElementsAre(a));
  EXPECT_TRUE(Began(far).empty());
}

// The Later cases let a frame pass while the collider is away. The BetweenFrames cases undo the
// change before the next frame, so comparing positions from frame to frame could not reveal them.
enum class Interruption { DisableLater, DisableBetweenFrames, HideLater, HideBetweenFrames, MoveAwayAndBack };

std::string NameOf(Interruption i) {
  switch (i) {
    case Interruption::DisableLater:
      return "DisableLater";
    case Interruption::DisableBetweenFrames:
      return "DisableBetweenFrames";
    case Interruption::HideLater:
      return "HideLater";
    case Interruption::HideBetweenFrames:
      return "HideBetweenFrames";
    case Interruption::MoveAwayAndBack:
      return "MoveAwayAndBack";
  }
  return "";
}

class ContactAgainTest : public ContactTest, public ::testing::WithParamInterface<Interruption> {};

TEST_P(ContactAgainTest, ContactBeginsAgainAfterTheColliderWasAway) {
  Collider* a = BoxAt("A", 0);
  Collider* b = BoxAt("B", 0.5f);
  scene.Activate();
  RunFrames(scene, 2);
  GameObject& bObject = b->gameObject();
  switch (GetParam()) {
    case Interruption::DisableLater:
      b->SetEnabled(false);
      RunFrames(scene, 1);
      b->SetEnabled(true);
      break;
    case Interruption::DisableBetweenFrames:
      b->SetEnabled(false);
      b->SetEnabled(true);
      break;
    case Interruption::HideLater:
      bObject.SetActive(false);
      RunFrames(scene, 1);
      bObject.SetActive(true);
      break;
    case Interruption::HideBetweenFrames:
      bObject.SetActive(false);
      bObject.SetActive(true);
      break;
    case Interruption::MoveAwayAndBack:
      bObject.transform().SetLocalPosition({5, 0, 0});
      RunFrames(scene, 1);
      bObject.transform().SetLocalPosition({0.5f, 0, 0});
      break;
  }
  // The second of these frames would show a contact told again while the boxes simply stay
  // together.
  RunFrames(scene, 2);
  EXPECT_THAT(Began(a), ElementsAre(b, b));
  EXPECT_THAT(Began(b), ElementsAre(a, a));
}

INSTANTIATE_TEST_SUITE_P(Interruptions, ContactAgainTest,
                         ::testing::Values(Interruption::DisableLater, Interruption::DisableBetweenFrames,
                                           Interruption::HideLater, Interruption::HideBetweenFrames,
                                           Interruption::MoveAwayAndBack),
                         [](const auto& info) { return NameOf(info.param); });

TEST_F(ContactTest, RemovalWhileTouchingLeavesNothingBehind) {
  Collider* a = BoxAt("A", 0);
  Collider* b = BoxAt("B", 0.5f);
  auto* remover = scene.CreateObject("Remover")->AddComponent<FrameScript>();
  remover->At(2, [&] { scene.Remove(b->gameObject().parent()); });
  scene.Activate();
  RunFrames(scene, 3);
  EXPECT_EQ(scene.contacts().ColliderCount(), 1u);
  ASSERT_THAT(Began(a), ElementsAre(b));

  // Each round puts a new box where B was. A pair remembered from a removed box could swallow the
  // new contact, for instance if the new collider got the old address. A's log holds B plus one
  // entry per round: 2 after the first round, 4 after the third.
  for (int i = 0; i < 3; ++i) {
    Collider* next = BoxAt("Next" + std::to_string(i), 0.5f);
    scene.Activate();
    RunFrames(scene, 1);
    EXPECT_EQ(Began(a).size(), 2u + i);
    EXPECT_EQ(Began(a).back(), next);
    EXPECT_THAT(Began(next), ElementsAre(a));
    scene.Remove(next->gameObject().parent());
    RunFrames(scene, 1);
  }
  EXPECT_EQ(scene.contacts().ColliderCount(), 1u);
}

// Removes the other object, and switches its own collider off, when touched.
class Breaker : public Component {
 public:
  void OnContactBegin(Collider& other) override {
    scene().Remove(&other.gameObject());
    GetComponentOnSelf()->SetEnabled(false);
  }

 private:
  Collider* GetComponentOnSelf() const { return gameObject().GetComponent<Collider>(); }
};

// Left at -0.6 and Right at 0.6 both touch Breaker but not each other, being 1.2 apart. The
// contact with Left switches Breaker's collider off, so the pair with Right must be dropped
// although the two boxes overlap.
TEST_F(ContactTest, HandlerMayRemoveAndSwitchOffColliders) {
  Collider* breaker = BoxAt("Breaker", 0);
  breaker->gameObject().AddComponent<Breaker>();
  Collider* left = BoxAt("Left", -0.6f);
  Collider* right = BoxAt("Right", 0.6f);
  scene.Activate();
  RunFrames(scene, 3);
  // Pairs are told in order along x: the left one first, then nothing more.
  EXPECT_THAT(Began(breaker), ElementsAre(left));
  EXPECT_EQ(scene.Find("LeftParent/Left"), nullptr);
  EXPECT_TRUE(Began(right).empty());
  // Left is gone and Breaker's collider is off, which leaves Right's.
  EXPECT_EQ(scene.contacts().ColliderCount(), 1u);
}

}  // namespace
}  // namespace eng
