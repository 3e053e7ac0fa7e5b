/*
 * Checks that a component's Reflect method can be run to describe its fields instead of reading
 * them. Probe uses several kinds of field, DescribeFields hands its Reflect a reader that collects
 * descriptions, and Lines turns the result into text that can be compared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldReader.h"
#include "engine/SceneBuilder.h"
#include "engine/Ui.h"
#include "engine/UiTween.h"

namespace eng {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A record whose check refuses its own defaults, as a list entry would.
struct Leg {
  float seconds = 0.25f;
  int32_t count = 0;
  void Reflect(FieldReader& f) {
    f.Field("seconds", seconds);
    f.Required("count", count);
    if (count < 1) f.Fail(f.path() + ".count", "1 or more");
  }
};

class Probe : public Component {
 public:
  static constexpr const char* kTypeName = "TestProbe";
  float speed = 1.5f;
  Ease ease = Ease::OutBack;
  Ref<UiText> label;
  std::vector<Leg> legs;
  float pause = 0.5f;
  std::vector<Vec2> points;
  void Reflect(FieldReader& f) override {
    f.Field("speed", speed);
    f.Field("ease", ease);
    f.RequiredWith<UiRect>("label", label);
    // Its size check would refuse the empty default and end the description here.
    f.RequiredList("legs", legs, 1, "one leg or more");
    f.Duration("pause", pause);
    f.Required("points", points);
    // If describing registered this check, the RunFixups call at the end of the test would run it.
    f.CheckWhenLinked("probe", [] { return std::string("a link that never comes"); });
    // The list is empty while being described, so this condition holds, yet the description must
    // still be complete.
    if (points.size() < 3) f.Fail(f.path() + ".points", "at least 3 points");
  }
};

// Gives one line per field, such as "speed: a number = 1.5"; a required field shows "(required)"
// in place of a default.
std::vector<std::string> Lines(const std::vector<FieldDescription>& fields) {
  std::vector<std::string> lines;
  for (const FieldDescription& f : fields)
    lines.push_back(f.name + ": " + f.type + (f.required ? " (required)" : " = " + f.defaultValue));
  return lines;
}

TEST(FieldDescription, ListsEveryFieldWithItsTypeDefaultAndWhetherItIsRequired) {
  Scene scene;
  BuildContext context(scene, "probe.json");
  Probe probe;
  // Fields come back in the order Reflect names them, which the indexes 3 and 5 below rely on.
  const auto fields = FieldReader::DescribeFields(context, [&](FieldReader& f) { probe.Reflect(f); });
  EXPECT_THAT(Lines(fields),
              ElementsAre("speed: a number = 1.5",
                          "ease: one of linear, inQuad, outQuad, inOutQuad, outBack, outBounce, outElastic"
                          " = outBack",
                          "label: the name of an object with a UiText component;"
                          " the object also has a UiRect component (required)",
                          "legs: a list, each an object with fields; one leg or more (required)",
                          "pause: a duration of 0 seconds or more = 0.5",
                          "points: a list, each a list of 2 numbers (required)"));
  // Stops here if the count is off, as the lines below index into the list.
  ASSERT_EQ(fields.size(), 6u);
  EXPECT_THAT(Lines(fields[3].fields),
              ElementsAre("seconds: a number = 0.25", "count: a whole number (required)"));
  // A point is a plain list of numbers and not a record, so unlike legs it has no fields to
  // describe.
  EXPECT_THAT(fields[5].fields, IsEmpty());
  // Describing reads nothing into the component and leaves no check behind.
  EXPECT_EQ(probe.speed, 1.5f);
  EXPECT_NO_THROW(context.RunFixups());
}

}  // namespace
}  // namespace eng
