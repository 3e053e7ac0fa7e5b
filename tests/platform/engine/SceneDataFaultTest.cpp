/*
 * Checks that loading a faulty scene file stops with a one-line DataError and leaves the scene
 * empty. A case holds the JSON to write and the file, place and wording expected in the message;
 * the fixture prepares a temporary asset folder, and one parameterised test writes the files,
 * loads them and takes the message apart. Most cases put a faulty hero into an otherwise good
 * scene, so that objects and a template read before the fault must vanish too. A last test loads a
 * good file built with the same wrapper.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Links.h"
#include "engine/AssetLibrary.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/Scene.h"
#include "engine/SceneBuilder.h"
#include "engine/SpriteRenderer.h"
#include "testkit/TempFolder.h"

namespace eng {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using testkit::Links;
using testkit::TempFolder;

// One faulty input and the message it must produce, laid out as file, place and text with colons
// between them. setUp has a default so that the braced cases can leave it out.
struct FaultCase {
  std::string name;
  std::string scene;             // scene.json
  std::string part;              // part.json, when the scene includes it
  std::string faultyFile;        // the file the message must name
  std::string place;             // what follows the file name
  std::string expectedFragment;  // part of what the message says was expected
  std::function<void(const TempFolder&)> setUp = {};  // other files the case needs
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

// A scene whose objects before `hero` build fine, and whose template is good.
std::string AroundHero(const std::string& hero) {
  return R"({"templates": [{"name": "Spare"}],
            "objects": [{"name": "Before", "children": [{"name": "Kid"}]}, )" +
         hero + "]}";
}

// The hero with `levels` - 1 objects nested below him through "children".
std::string NestedHero(int levels) {
  // Built from the inside out: each pass wraps what exists in one more c, and Hero goes around the
  // whole. With levels 2 this gives Hero holding a c that holds another c.
  std::string json = R"({"name": "c"})";
  for (int i = 1; i < levels; ++i) json = R"({"name": "c", "children": [)" + json + "]}";
  return R"({"name": "Hero", "children": [)" + json + "]}";
}

// The path of the object `levels` deep in NestedHero.
std::string DeepestPlace(int levels) {
  // Hero counts as level 1, so 32 gives Hero followed by 31 times /c. That object is the deepest
  // one accepted, and its children field is where level 33 is refused.
  std::string path = "Hero";
  for (int i = 1; i < levels; ++i) path += "/c";
  return path;
}

// For faults in scene.json itself, so part stays empty and no setUp is given. The fragment is text
// the message must contain, such as a valid choice or the name that could not be resolved.
FaultCase HeroFault(std::string name, const std::string& hero, std::string place, std::string fragment) {
  return {std::move(name), AroundHero(hero), "", "scene.json", std::move(place), std::move(fragment)};
}

// The place is a path through the data: object, component type, field, as in
// Hero.SpriteRenderer.color. Where the component type itself is unknown, its index stands in, as
// in Hero.components[0].type; an unknown object key or a missing required field is reported at its
// owner. A template's path starts with templates/, a fault in an included file names that file,
// and text that cannot be parsed has "not valid JSON" as its place.
std::vector<FaultCase> Faults() {
  // The two faulty position numbers fail at different stages: 1e999 overflows a double, so parsing
  // itself fails, while 1e39 parses but exceeds a float's largest value of about 3.4e38 and is
  // reported at its field. The FIFO case matters because opening one for reading can block until a
  // writer appears, so a load that did so would hang rather than fail.
  return {
      HeroFault("WrongType",
                R"({"name": "Hero", "components": [{"type": "SpriteRenderer", "color": "red"}]})",
                "Hero.SpriteRenderer.color", "colour"),
      HeroFault("WrongTypeOnTheObject", R"({"name": "Hero", "position": "left"})", "Hero.position",
                "2 or 3 numbers"),
      HeroFault("UnknownField",
                R"({"name": "Hero", "components": [{"type": "SpriteRenderer", "colour": [1, 1, 1]}]})",
                "Hero.SpriteRenderer.colour", "color"),
      HeroFault("UnknownObjectKey", R"({"name": "Hero", "positon": [0, 0]})", "Hero", "position"),
      HeroFault("UnknownComponentType", R"({"name": "Hero", "components": [{"type": "Sprite"}]})",
                "Hero.components[0].type", "SpriteRenderer"),
      HeroFault("MissingRequiredField", R"({"name": "Hero", "components": [{"type": "PolygonCollider"}]})",
                "Hero.PolygonCollider", "\"points\""),
      HeroFault("DanglingReference",
                R"({"name": "Hero", "components": [{"type": "TestLinks", "muzzle": "Nobody"}]})",
                "Hero.TestLinks.muzzle", "Nobody"),
      HeroFault("ReferenceWithoutTheComponent",
                R"({"name": "Hero", "components": [{"type": "TestLinks", "hitbox": "Before"}]})",
                "Hero.TestLinks.hitbox", "CircleCollider"),
      HeroFault("DanglingClickTarget", R"({"name": "Hero", "components": [
                  {"type": "UiButton", "onClick": [{"target": "Nobody", "call": "Play"}]}]})",
                "Hero.UiButton.onClick[0].target", "Nobody"),
      HeroFault("UnknownTemplate",
                R"({"name": "Hero", "components": [{"type": "TestLinks", "spawns": "Ghost"}]})",
                "Hero.TestLinks.spawns", "Ghost"),
      HeroFault("BadEnumName", R"({"name": "Hero", "components": [{"type": "UiText", "align": "middle"}]})",
                "Hero.UiText.align", "left, center, right"),
      HeroFault("UnknownSortingLayer",
                R"({"name": "Hero", "components": [{"type": "SpriteRenderer", "sortingLayer": "Sky"}]})",
                "Hero.SpriteRenderer.sortingLayer", "Sky"),
      HeroFault(
          "MissingPicture",
          R"({"name": "Hero", "components": [{"type": "SpriteRenderer", "sprite": "art/missing.svg"}]})",
          "Hero.SpriteRenderer.sprite", "art/missing.svg"),
      {"FaultInATemplate", R"({"templates": [{"name": "Harpy", "components": [{"type": "Sprite"}]}],
                               "objects": [{"name": "Before"}]})",
       "", "scene.json", "templates/Harpy.components[0].type", "SpriteRenderer"},
      {"FaultInAnIncludedFile", R"({"include": ["part.json"], "objects": [{"name": "Before"}]})",
       R"({"objects": [{"name": "Hero", "components": [{"type": "SpriteRenderer", "color": "red"}]}]})",
       "part.json", "Hero.SpriteRenderer.color", "colour"},
      {"InvalidJson", "{\"objects\": [\n  {\"name\": \"Before\",}\n]}", "", "scene.json", "not valid JSON",
       "line 2"},
      // Nothing a file holds may end the start any other way than with one line.
      HeroFault("NumberBeyondADouble", R"({"name": "Hero", "position": [1e999, 0]})", "not valid JSON",
                "number overflow"),
      HeroFault("NumberBeyondAFloat", R"({"name": "Hero", "position": [1e39, 0]})", "Hero.position",
                "float's range"),
      HeroFault("TuningBeyondAFloat",
                R"({"name": "Hero", "components": [{"type": "UiText", "fontSize": 1e39}]})",
                "Hero.UiText.fontSize", "float's range"),
      HeroFault("SvgWidthThatIsNoNumber",
                R"({"name": "Hero", "components": [{"type": "SpriteRenderer", "sprite": "art/dot.svg"}]})",
                "Hero.SpriteRenderer.sprite", "a width and a height"),
      HeroFault("PictureOutsideTheAssetFolder",
                R"({"name": "Hero", "components": [{"type": "SpriteRenderer", "sprite": "../ok.svg"}]})",
                "Hero.SpriteRenderer.sprite", "inside the asset folder"),
      HeroFault("AbsolutePicturePath",
                R"({"name": "Hero", "components": [{"type": "SpriteRenderer", "sprite": "/etc/passwd"}]})",
                "Hero.SpriteRenderer.sprite", "inside the asset folder"),
      HeroFault("PictureThatIsAFifo",
                R"({"name": "Hero", "components": [{"type": "SpriteRenderer", "sprite": "art/pipe.svg"}]})",
                "Hero.SpriteRenderer.sprite", "not a regular file"),
      HeroFault("PictureTooLarge",
                R"({"name": "Hero", "components": [{"type": "SpriteRenderer", "sprite": "art/big.svg"}]})",
                "Hero.SpriteRenderer.sprite", "larger than"),
      HeroFault("FontNameTooLong",
                R"({"name": "Hero", "components": [{"type": "UiText", "font": ")" + std::string(300, 'f') +
                    R"(.otf"}]})",
                "Hero.UiText.font", "too long"),
      HeroFault("ChildrenNestedTooDeep", NestedHero(33), DeepestPlace(32) + ".children", "32 deep"),
      HeroFault("JsonNestedTooDeep", R"({"name": "Hero", "position": )" + std::string(200, '[') +
                    std::string(200, ']') + "}",
                "not valid JSON", "nested at most"),
      {"IncludeOutsideTheFolder", R"({"include": ["../part.json"], "objects": [{"name": "Before"}]})", "",
       "scene.json", "include[0]", "this file's folder"},
      {"IncludeNameTooLong",
       R"({"include": [")" + std::string(300, 'p') + R"(.json"], "objects": [{"name": "Before"}]})", "",
       "scene.json", "include[0]", "too long"},
      {"IncludeThatIsAFolder", R"({"include": ["part.json"], "objects": [{"name": "Before"}]})", "",
       "part.json", "the file", "not a regular file",
       [](const TempFolder& folder) { std::filesystem::create_directory(folder.path() / "part.json"); }},
  };
}

class SceneDataFaultTest : public ::testing::TestWithParam<FaultCase> {
 protected:
  // Runs anew for each case, so the types are registered repeatedly in the one shared registry.
  // The scenes name them as strings, so this must come before any load.
  SceneDataFaultTest() {
    RegisterEngineComponents();
    ComponentRegistry::Instance().Add<Links>();
    folder.Write("art/ok.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"></svg>)");
    // A lone dot can begin a number but holds no digit.
    folder.Write("art/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="." height="10"></svg>)");
    // The padding alone is kMaxPictureBytes long, so the tags around it push the file just past
    // the limit.
    folder.Write("art/big.svg", R"(<svg width="10" height="10">)" +
                                    std::string(AssetLibrary::kMaxPictureBytes, ' ') + "</svg>");
    ::mkfifo((folder.path() / "art/pipe.svg").c_str(), 0600);
    // Picture paths in the cases are relative to this root, so ../ok.svg points out of it.
    scene.assets().SetRoot(folder.path());
  }

  TempFolder folder;
  Scene scene;
};

TEST_P(SceneDataFaultTest, StopsWithOneMessageNamingFilePlaceAndWhatWasExpected) {
  const FaultCase& c = GetParam();
  const auto file = folder.Write("scene.json", c.scene);
  // An empty part writes nothing, which leaves the name part.json free for setUp to create a
  // folder there.
  if (!c.part.empty()) folder.Write("part.json", c.part);
  if (c.setUp) c.setUp(folder);
  try {
    LoadSceneFile(scene, file);
    // FAIL returns from the test, so the checks on the scene below run only after a DataError. An
    // exception of another type escapes the handler and fails the test.
    FAIL() << "the load went through";
  } catch (const DataError& e) {
    const std::string message = e.what();
    const std::string faulty = (folder.path() / c.faultyFile).string();
    EXPECT_THAT(message, StartsWith(faulty + ": " + c.place + ": "));
    // The path is cut off first, so that a folder name cannot supply the word looked for.
    EXPECT_THAT(message.substr(faulty.size()), HasSubstr(" expected "));
    EXPECT_THAT(message, HasSubstr(c.expectedFragment));
    EXPECT_THAT(message, Not(HasSubstr("\n")));
  }
  // Loading is all or nothing: objects built before the fault must be gone again, and so must the
  // template.
  EXPECT_TRUE(scene.objects().empty()) << "objects of the file are left behind";
  EXPECT_EQ(scene.FindTemplate("Spare"), nullptr);
}

// The case name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Faults, SceneDataFaultTest, ::testing::ValuesIn(Faults()),
                         [](const auto& info) { return info.param.name; });

TEST(SceneDataTest, GoodFileLoadsEveryObject) {
  RegisterEngineComponents();
  TempFolder folder;
  folder.Write("art/ok.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20"></svg>)");
  const auto file =
      folder.Write("scene.json", AroundHero(R"({"name": "Hero", "tag": "Player", "position": [1, 2],
    "components": [{"type": "SpriteRenderer", "sprite": "art/ok.svg", "color": "#ff000080"}]})"));
  Scene scene;
  scene.assets().SetRoot(folder.path());
  LoadSceneFile(scene, file);
  scene.Activate();
  // Before, Kid and Hero; the template Spare does not count as an object.
  EXPECT_EQ(scene.objects().size(), 3u);
  GameObject* hero = scene.FindWithTag("Player");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(scene.Find("Before/Kid")->parent(), scene.Find("Before"));
  const auto* sprite = hero->GetComponent<SpriteRenderer>();
  EXPECT_EQ(sprite->sprite.pixelSize, (Vec2{10, 20}));
  // The last pair of #ff000080 is the alpha: hexadecimal 80 is 128 out of 255.
  EXPECT_FLOAT_EQ(sprite->color.a, 128.0f / 255);
  EXPECT_NE(scene.FindTemplate("Spare"), nullptr);
}

}  // namespace
}  // namespace eng
