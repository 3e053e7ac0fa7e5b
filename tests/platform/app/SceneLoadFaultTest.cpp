/*
 * Starts the program on a small assets folder whose scene cannot be loaded, and checks that it
 * ends with exit code 2 and one line naming the file or field at fault. The test writes the row's
 * scene along with the helpers that some rows refer to, then calls RunChild directly, because
 * RunHeadless would use the game's own assets and demo scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>

#include "HeadlessOrvane.h"
#include "testkit/TempFolder.h"

namespace eng {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using testkit::RunChild;
using testkit::TempFolder;

// A scene folder of the test's own whose data used to abort the start.
struct BrokenScene {
  std::string name;
  std::string scene;     // assets/scenes/broken.json
  std::string culprit;   // the message must name it
};

void PrintTo(const BrokenScene& b, std::ostream* out) { *out << b.name; }

class SceneLoadFaultTest : public ::testing::TestWithParam<BrokenScene> {
 protected:
  TempFolder folder;
};

TEST_P(SceneLoadFaultTest, StopsTheStartWithOneLineAndExitCodeTwo) {
  const BrokenScene& b = GetParam();
  folder.Write("assets/scenes/broken.json", b.scene);
  // Only the sprite row uses this image; its width is a lone point, which has no digits to read.
  folder.Write("assets/art/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="." height="4"></svg>)");
  // Makes a directory with the name of a scene file, so that the include finds something there
  // that cannot be read as a file.
  std::filesystem::create_directories(folder.path() / "assets/scenes/folder.json");
  const auto run = RunChild(ORVANE_BINARY, {"--headless", "--frames", "3", "--assets",
                                            (folder.path() / "assets").string(), "--scene",
                                            "scenes/broken.json", "--data-dir",
                                            (folder.path() / "data").string()});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.err, StartsWith("orvane: "));
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_THAT(run.err, HasSubstr(b.culprit));
}

// 1e999 is valid JSON but beyond the largest double, about 1.8e308. The long name has 300 + 5 =
// 305 characters, over the usual limit of 255, and is reported by its place, include[0]. The
// sprite fault is named as object, component and field.
INSTANTIATE_TEST_SUITE_P(
    Faults, SceneLoadFaultTest,
    ::testing::Values(
        BrokenScene{"NumberBeyondADouble", R"({"objects": [{"name": "Far", "position": [1e999, 0]}]})",
                    "broken.json"},
        BrokenScene{"FolderWhereAFileShouldBe", R"({"include": ["folder.json"]})", "folder.json"},
        BrokenScene{"NameTooLongForTheSystem",
                    R"({"include": [")" + std::string(300, 'n') + R"(.json"]})", "include[0]"},
        BrokenScene{"SvgWidthThatIsNoNumber", R"({"objects": [{"name": "Dot", "components": [
                      {"type": "SpriteRenderer", "sprite": "art/dot.svg"}]}]})",
                    "Dot.SpriteRenderer.sprite"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace eng
