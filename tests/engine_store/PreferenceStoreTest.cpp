/*
 * Checks a store of 32-bit integers kept in one JSON file, mostly through the disk: one store
 * flushes or a test writes raw bytes, then a newly built store on the same path shows what was
 * accepted. The fixture gives each test its own temporary folder, so listing that folder also
 * reveals extra or missing files. Two parameterized suites build on it: one loads contents that
 * must be rejected and set aside, the other blocks Flush, clears the obstacle and flushes the same
 * store again.
 */
#include "engine/PreferenceStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

namespace eng {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings untranslated, so comparisons are exact. A file that cannot be
// opened gives the same empty string as an empty file.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, closed at the end of the statement, so a store built on the next line
// already finds the bytes on disk.
void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Lists one level only, in no particular order: a subfolder counts as a single entry, and callers
// should check the size or search rather than rely on positions.
std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path());
  return found;
}

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place, so the pattern has to be a writable string and holds
    // the real folder name afterwards.
    std::string pattern = (fs::temp_directory_path() / "orvane-store-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    // Only the path is set here; no file exists until a test or a Flush creates it.
    file_ = root_ / "prefs.json";
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
  fs::path file_;
};

TEST_F(PreferenceStoreTest, ValuesSurviveIntoAFreshStoreInASortedReadableFile) {
  // Three folder levels are missing, so this Flush succeeds only if it creates them.
  const fs::path nested = root_ / "not" / "yet" / "made" / "prefs.json";
  {
    PreferenceStore store(nested);
    store.SetInt("tower.best_floor", 12);
    store.SetInt("Coins", std::numeric_limits<int32_t>::max());
    store.SetInt("harpy_2.kills", std::numeric_limits<int32_t>::min());
    store.SetInt("Coins", 7);
    std::string error;
    ASSERT_TRUE(store.Flush(error)) << error;
  }
  // The writing store is out of scope by now, so these values can only have come from the file.
  PreferenceStore reloaded(nested);
  EXPECT_EQ(reloaded.LoadProblem(), "");
  EXPECT_EQ(reloaded.GetInt("tower.best_floor"), 12);
  EXPECT_EQ(reloaded.GetInt("Coins"), 7);
  EXPECT_EQ(reloaded.GetInt("harpy_2.kills"), std::numeric_limits<int32_t>::min());
  // A dot is an ordinary key character: storing "tower.best_floor" creates no "tower" entry, and
  // the lookup below returns its fallback of -5.
  EXPECT_FALSE(reloaded.HasKey("tower"));
  EXPECT_EQ(reloaded.GetInt("tower", -5), -5);
  // Keys were set as tower, Coins, harpy but are written in byte order, where the capital C sorts
  // before lowercase letters. Coins appears once, with the later 7 in place of the maximum.
  EXPECT_EQ(ReadBytes(nested),
            "{\n"
            "  \"format\": 1,\n"
            "  \"values\": {\n"
            "    \"Coins\": 7,\n"
            "    \"harpy_2.kills\": -2147483648,\n"
            "    \"tower.best_floor\": 12\n"
            "  }\n"
            "}\n");
  EXPECT_EQ(FilesIn(nested.parent_path()).size(), 1u) << "no staging file may be left behind";
}

TEST_F(PreferenceStoreTest, MissingFileGivesAnEmptyStoreAndNoProblem) {
  PreferenceStore store(file_);
  EXPECT_FALSE(store.HasKey("best"));
  EXPECT_EQ(store.LoadProblem(), "");
  EXPECT_EQ(store.File(), file_);
  // Building a store and reading from it must not create a file.
  EXPECT_TRUE(FilesIn(root_).empty());
}

TEST_F(PreferenceStoreTest, DeleteAllThenFlushLeavesAValidEmptyFile) {
  std::string error;
  {
    PreferenceStore store(file_);
    store.SetInt("best", 3);
    ASSERT_TRUE(store.Flush(error)) << error;
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("best"));
    ASSERT_TRUE(store.Flush(error)) << error;
  }
  // Compares parsed JSON, so the layout of the empty object doesn't matter. "values" has to remain
  // even when empty, since a file without it counts as damaged.
  EXPECT_EQ(nlohmann::json::parse(ReadBytes(file_)),
            nlohmann::json({{"format", 1}, {"values", nlohmann::json::object()}}));
  PreferenceStore reloaded(file_);
  EXPECT_FALSE(reloaded.HasKey("best"));
  EXPECT_EQ(reloaded.LoadProblem(), "");
}

TEST_F(PreferenceStoreTest, StagingFileLeftByACrashIsIgnoredAndRemoved) {
  std::string error;
  {
    PreferenceStore store(file_);
    store.SetInt("best", 41);
    ASSERT_TRUE(store.Flush(error)) << error;
  }
  const fs::path staging = PreferenceStore::StagingFileFor(file_);
  // The leftover check in the first test lists only the folder of the saved file, so a staging
  // file placed elsewhere would escape it.
  ASSERT_EQ(staging.parent_path(), file_.parent_path());
  // Cut off in mid-object and holding 9 instead of 41, so reading it by mistake would show up as a
  // wrong value or a load problem.
  WriteBytes(staging, "{\"format\": 1, \"values\": {\"best\": 9");

  PreferenceStore reloaded(file_);
  EXPECT_EQ(reloaded.GetInt("best"), 41);
  EXPECT_EQ(reloaded.LoadProblem(), "");
  EXPECT_FALSE(fs::exists(staging));
}

TEST_F(PreferenceStoreTest, UnreadablePathIsMovedAsideAndAFreshFileCanBeSaved) {
  // A folder under the file's name can't be read as a file even by root, which permission bits
  // would not guarantee. The file inside shows that it is moved whole.
  fs::create_directory(file_);
  WriteBytes(file_ / "inside.txt", "keep me");

  PreferenceStore store(file_);
  EXPECT_NE(store.LoadProblem().find(file_.string()), std::string::npos) << store.LoadProblem();
  const std::vector<fs::path> kept = FilesIn(root_);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadBytes(kept[0] / "inside.txt"), "keep me");

  store.SetInt("best", 1);
  std::string error;
  ASSERT_TRUE(store.Flush(error)) << error;
  EXPECT_EQ(PreferenceStore(file_).GetInt("best"), 1);
}

// Names of kept copies carry a time down to the second, so two loads in quick succession would
// normally want the same name. The second copy must not replace the first.
TEST_F(PreferenceStoreTest, DamagedFilesLoadedWithinOneSecondKeepSeparateCopies) {
  WriteBytes(file_, "first junk");
  PreferenceStore first(file_);
  WriteBytes(file_, "second junk");
  PreferenceStore second(file_);

  std::vector<std::string> contents;
  for (const fs::path& kept : FilesIn(root_)) contents.push_back(ReadBytes(kept));
  // Two entries means both copies survived and nothing is left at the original path.
  EXPECT_EQ(contents.size(), 2u);
  EXPECT_NE(std::find(contents.begin(), contents.end(), "first junk"), contents.end());
  EXPECT_NE(std::find(contents.begin(), contents.end(), "second junk"), contents.end());
}

using PreferenceStoreDeathTest = PreferenceStoreTest;

TEST_F(PreferenceStoreDeathTest, BadKeyIsAProgrammingErrorAndNeverStored) {
  // The umlaut is there because "letters" means ASCII letters only; its two UTF-8 bytes must be
  // refused.
  for (const std::string key : {"", "with space", "slash/key", "quote\"key", "\xc3\xbcmlaut", "new\nline"}) {
    SCOPED_TRACE(key);
    PreferenceStore store(file_);
    // In a debug build the call runs and dies in a child process, so this store is untouched. With
    // NDEBUG it runs right here and must return without storing, which is when the next check
    // matters.
    EXPECT_DEBUG_DEATH(store.SetInt(key, 1), "letters, digits");
    EXPECT_FALSE(store.HasKey(key));
  }
}

struct DamagedContent {
  // Becomes the test's name suffix, so it must be unique in the list and use only letters and
  // digits.
  const char* name;
  std::string bytes;
};

class DamagedFileTest : public PreferenceStoreTest,
                        public ::testing::WithParamInterface<DamagedContent> {};

TEST_P(DamagedFileTest, IsMovedAsideIntactAndTheStoreStartsEmpty) {
  const std::string& bytes = GetParam().bytes;
  WriteBytes(file_, bytes);

  // The constructor does all the work under test: it reads, rejects and renames before returning.
  PreferenceStore store(file_);

  EXPECT_FALSE(store.HasKey("best"));
  EXPECT_FALSE(fs::exists(file_));
  const std::vector<fs::path> kept = FilesIn(root_);
  ASSERT_EQ(kept.size(), 1u);
  // The whole name must match, so a lone copy carries no extra suffix after the time.
  EXPECT_TRUE(std::regex_match(kept[0].filename().string(),
                               std::regex(R"(prefs\.json\.damaged-\d{8}-\d{6})")))
      << kept[0];
  EXPECT_EQ(ReadBytes(kept[0]), bytes);

  const std::string& problem = store.LoadProblem();
  EXPECT_NE(problem.find(file_.string()), std::string::npos) << problem;
  EXPECT_NE(problem.find(kept[0].string()), std::string::npos) << problem;
  EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
}

// Valid as it stands, so a case that adds text to it fails for that addition alone. Its 37
// characters halve to 18, which cuts the truncated case inside the "values" key.
const std::string kGood = R"({"format": 1, "values": {"best": 12}})";

// BinaryJunk passes its length of 7 because its leading zero byte would otherwise end the string
// at once. The integer cases sit one step outside the int32 range, and 12.0 is refused although it
// is whole. A duplicate key rejects the file instead of letting the last value win.
INSTANTIATE_TEST_SUITE_P(
    Contents, DamagedFileTest,
    ::testing::Values(
        DamagedContent{"EmptyFile", ""},
        DamagedContent{"PlainText", "best=12"},
        DamagedContent{"BinaryJunk", std::string("\x00\xff\x7f{\x9c\x01\"", 7)},
        DamagedContent{"Truncated", kGood.substr(0, kGood.size() / 2)},
        DamagedContent{"TrailingGarbage", kGood + "}"},
        DamagedContent{"SecondDocument", kGood + kGood},
        DamagedContent{"Comment", "// saved\n" + kGood},
        DamagedContent{"TopLevelArray", "[12]"},
        DamagedContent{"TopLevelNumber", "12"},
        DamagedContent{"ValuesNotAnObject", R"({"format": 1, "values": [12]})"},
        DamagedContent{"StringValue", R"({"format": 1, "values": {"best": "12"}})"},
        DamagedContent{"FractionalValue", R"({"format": 1, "values": {"best": 12.5}})"},
        DamagedContent{"WholeNumberWrittenAsFloat", R"({"format": 1, "values": {"best": 12.0}})"},
        DamagedContent{"BoolValue", R"({"format": 1, "values": {"best": true}})"},
        DamagedContent{"NullValue", R"({"format": 1, "values": {"best": null}})"},
        DamagedContent{"NestedValue", R"({"format": 1, "values": {"best": {"floor": 1}}})"},
        DamagedContent{"JustAboveInt32", R"({"format": 1, "values": {"best": 2147483648}})"},
        DamagedContent{"JustBelowInt32", R"({"format": 1, "values": {"best": -2147483649}})"},
        DamagedContent{"BeyondUint64", R"({"format": 1, "values": {"best": 99999999999999999999}})"},
        DamagedContent{"KeyWithSpace", R"({"format": 1, "values": {"best floor": 1}})"},
        DamagedContent{"DuplicateKey", R"({"format": 1, "values": {"best": 1, "best": 2}})"},
        DamagedContent{"NewerFormat", R"({"format": 2, "values": {"best": 12}})"},
        DamagedContent{"FormatAsString", R"({"format": "1", "values": {"best": 12}})"},
        DamagedContent{"FormatAsFloat", R"({"format": 1.0, "values": {"best": 12}})"},
        DamagedContent{"NoFormat", R"({"values": {"best": 12}})"},
        DamagedContent{"NoValues", R"({"format": 1})"},
        DamagedContent{"UnknownTopLevelEntry", R"({"format": 1, "values": {}, "extra": 0})"}),
    [](const ::testing::TestParamInfo<DamagedContent>& info) { return std::string(info.param.name); });

// Each obstacle makes Flush fail; clearing it must let the same store save
// everything it was holding.
struct FlushObstacle {
  const char* name;
  // Runs after the store has loaded, so that only Flush meets the obstacle.
  std::function<void(const fs::path& file)> block;
  std::function<void(const fs::path& file)> clear;
};

class FlushFailureTest : public PreferenceStoreTest,
                         public ::testing::WithParamInterface<FlushObstacle> {};

TEST_P(FlushFailureTest, ReportsFalseKeepsMemoryAndLeavesTheOldFile) {
  // A subfolder of its own lets an obstacle delete the whole parent without touching the fixture's
  // root.
  const fs::path file = root_ / "saves" / "prefs.json";
  fs::create_directory(file.parent_path());
  std::string error;
  {
    PreferenceStore old(file);
    old.SetInt("best", 1);
    ASSERT_TRUE(old.Flush(error)) << error;
  }
  const std::string oldBytes = ReadBytes(file);

  PreferenceStore store(file);
  store.SetInt("best", 2);
  store.SetInt("coins", 30);
  GetParam().block(file);

  EXPECT_FALSE(store.Flush(error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(store.GetInt("best"), 2);
  EXPECT_EQ(store.GetInt("coins"), 30);
  // The FolderIsAFile obstacle deletes the old file along with its folder, so there is nothing to
  // compare in that case.
  if (fs::exists(file)) {
    EXPECT_EQ(ReadBytes(file), oldBytes);
  }

  GetParam().clear(file);
  // After FolderIsAFile is cleared, neither folder nor file exists, so both values must come from
  // memory and the folder must be made again.
  ASSERT_TRUE(store.Flush(error)) << error;
  PreferenceStore reloaded(file);
  EXPECT_EQ(reloaded.GetInt("best"), 2);
  EXPECT_EQ(reloaded.GetInt("coins"), 30);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, FlushFailureTest,
    ::testing::Values(
        // A plain file where the folder should be: no user, root included, can write there.
        FlushObstacle{"FolderIsAFile",
                      [](const fs::path& file) {
                        fs::remove_all(file.parent_path());
                        WriteBytes(file.parent_path(), "not a folder");
                      },
                      [](const fs::path& file) { fs::remove(file.parent_path()); }},
        FlushObstacle{"StagingFileCannotBeCreated",
                      [](const fs::path& file) {
                        const fs::path staging = PreferenceStore::StagingFileFor(file);
                        fs::create_directory(staging);
                        // An occupied folder can't be removed by a plain remove, so Flush can't
                        // simply clear it out of the way.
                        WriteBytes(staging / "occupant", "x");
                      },
                      [](const fs::path& file) { fs::remove_all(PreferenceStore::StagingFileFor(file)); }}),
    [](const ::testing::TestParamInfo<FlushObstacle>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
