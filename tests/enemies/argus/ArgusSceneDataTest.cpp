// Argus's template as the scene data gives it: his beams hurt exactly where
// they are drawn, and his eyes must be the three the show moves.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Tags.h"
#include "enemies/argus/ArgusScene.h"
#include "engine/Collider.h"
#include "engine/FieldReader.h"
#include "engine/SceneBuilder.h"
#include "testkit/EveryComponent.h"
#include "testkit/TempFolder.h"

namespace Orvane::argustest {
namespace {

// Notes the tag of everything whose collider it starts to touch.
class Probe : public eng::Component {
 public:
  // One entry per contact begun, so a second touch of the same tag would also show in the list.
  std::vector<std::string> touched;
  void OnContactBegin(eng::Collider& other) override { touched.push_back(other.gameObject().tag()); }
};

struct Placement {
  const char* name;
  float argusTurn;  // degrees, as the ring leaves him
  float eyeScale;   // 1.2 while the eye fires
};

// Runs the same eight probes for each placement of Argus and his eye.
class LaserGeometry : public ::testing::TestWithParam<Placement> {};

// A tiny probe just inside each edge of the drawn beam is hit, one just
// outside is not, however Argus is turned and the eye swelled.
TEST_P(LaserGeometry, TheBeamHurtsExactlyWhereItIsDrawn) {
  const Placement& p = GetParam();
  ArgusScene s;
  s.Spawn(0);
  // With the manager and the eyes switched off, nothing moves the beam or puts it out while the
  // probes are stepped.
  s.argus->SetEnabled(false);
  for (ArgusEyeScript* eye : s.eyes) eye->SetEnabled(false);
  s.argus->transform().SetRotation(p.argusTurn);
  ArgusEyeScript& eye = *s.eyes[1];
  eye.transform().SetRotation(0);
  eye.transform().SetPosition({2, 1, 0});
  eye.transform().SetLocalScale({p.eyeScale, p.eyeScale, p.eyeScale});
  eng::GameObject& laser = *s.lasers[1];
  laser.SetActive(true);
  // The beam can only hurt by its tag, so that must be among the hazards before its shape is worth
  // checking.
  EXPECT_NE(std::find(tags::kHazards.begin(), tags::kHazards.end(), laser.tag()),
            tags::kHazards.end());

  const eng::SpriteRenderer& drawn = *laser.GetComponent<eng::SpriteRenderer>();
  // Taken after the turn and the scaling, so the matrix carries both and the spots below can be
  // given in the beam's own upright axes.
  const eng::Affine2 m = laser.transform().WorldMatrix();
  const eng::Vec2 half = drawn.drawnSize() * 0.5f;
  // The probe is 0.02 wide, so its corners lie about 0.014 from its centre. An offset of 0.03
  // therefore keeps it wholly on one side of the edge at any turn, unless the beam is scaled to
  // less than half.
  constexpr float e = 0.03f;
  struct Spot {
    const char* where;
    eng::Vec2 local;
    bool hit;
  };
  const Spot spots[] = {
      {"inside the top edge", {0, half.y - e}, true},
      {"outside the top edge", {0, half.y + e}, false},
      {"inside the bottom edge", {0, -half.y + e}, true},
      {"outside the bottom edge", {0, -half.y - e}, false},
      {"inside the far end", {-half.x + e, 0}, true},
      {"outside the far end", {-half.x - e, 0}, false},
      {"inside the eye's end", {half.x - e, 0}, true},
      {"outside the eye's end", {half.x + e, 0}, false},
  };
  for (const Spot& spot : spots) {
    SCOPED_TRACE(spot.where);
    eng::GameObject* o = s.scene.CreateObject("Probe");
    const eng::Vec2 at = m.Apply(spot.local);
    o->transform().SetPosition({at.x, at.y, 0});
    o->AddComponent<eng::BoxCollider>()->size = {0.02f, 0.02f};
    Probe* probe = o->AddComponent<Probe>();
    s.scene.Activate();
    s.Step();
    // The whole list is compared, so a hit means exactly one contact, with the beam and with
    // nothing else.
    EXPECT_EQ(probe->touched, spot.hit ? std::vector<std::string>{laser.tag()}
                                       : std::vector<std::string>{});
    // The old probe goes before the next is made, so that two probes never meet.
    s.scene.Remove(o);
    s.Step();
  }
}

// A turn of 103 degrees is no multiple of 90, so a collider that stayed in line with the axes
// would miss the drawn edges. The names become part of the test names, so GoogleTest needs them
// unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Argus, LaserGeometry,
                         ::testing::Values(Placement{"AtRest", 0, 1.0f},
                                           Placement{"SwelledToFire", 0, 1.2f},
                                           Placement{"AfterTheRingHasTurned", 103, 1.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EyesCase {
  const char* name;
  std::vector<int> ids;
  bool loads;
};

class ArgusEyesData : public ::testing::TestWithParam<EyesCase> {};

// Writes a small scene file with one eye per listed ID and loads it. The loader must accept the
// IDs 0, 1 and 2 in any order and refuse every other set with a message that names the field.
TEST_P(ArgusEyesData, ThreeEyesWithTheIdsZeroOneAndTwoAreNeeded) {
  const EyesCase& c = GetParam();
  testkit::RegisterEveryComponent();
  nlohmann::json names = nlohmann::json::array(), children = nlohmann::json::array();
  for (size_t i = 0; i < c.ids.size(); ++i) {
    // Named by position and not by ID, so {0, 0, 2} still gives Eye0, Eye1 and Eye2. The doubled
    // ID is then the only thing wrong with that file.
    const std::string name = "Eye" + std::to_string(i);
    names.push_back(name);
    children.push_back(
        {{"name", name},
         {"components", {{{"type", "ArgusEyeScript"}, {"ID", c.ids[i]}, {"laser", name + "Laser"}}}},
         {"children", {{{"name", name + "Laser"}}}}});
  }
  const nlohmann::json file = {
      {"templates",
       {{{"name", "Argus"},
         {"tag", "Argus"},
         {"components", {{{"type", "ArgusManagerScript"}, {"argusEyeScript", names}}}},
         {"children", children}}}}};
  eng::testkit::TempFolder folder;
  eng::Scene scene;
  // What Argus and his eyes take from the scene.
  for (const char* tag : {"GameManager", "PhoenixEnter"}) scene.CreateObject(tag)->SetTag(tag);
  scene.FindWithTag("GameManager")->AddComponent<GameManager>();
  const auto path = folder.Write("argus.json", file.dump());
  if (c.loads) {
    EXPECT_NO_THROW(eng::LoadSceneFile(scene, path));
    return;
  }
  try {
    eng::LoadSceneFile(scene, path);
    // Reached only if the load did not throw. An exception of another type is not caught below and
    // fails the test too.
    FAIL() << "Argus loaded with the eyes " << ::testing::PrintToString(c.ids);
  } catch (const eng::DataError& e) {
    // Only this part of the message is fixed; the text around it may change freely.
    EXPECT_THAT(e.what(),
                ::testing::HasSubstr("argusEyeScript: expected three eyes whose IDs are 0, 1 and 2"));
  }
}

INSTANTIATE_TEST_SUITE_P(Argus, ArgusEyesData,
                         ::testing::Values(EyesCase{"ZeroOneTwo", {0, 1, 2}, true},
                                           EyesCase{"InAnyOrder", {2, 0, 1}, true},
                                           EyesCase{"TwoEyesZero", {0, 0, 2}, false},
                                           EyesCase{"OneToThree", {1, 2, 3}, false},
                                           EyesCase{"OnlyTwoEyes", {0, 1}, false},
                                           EyesCase{"FourEyes", {0, 1, 2, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvane::argustest
