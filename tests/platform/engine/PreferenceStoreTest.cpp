/*
 * Checks that PreferenceStore keeps saved numbers through restarts, damaged files, failed saves
 * and a second process using the same file. The fixture gives each test a fresh folder, and a
 * restart is played by building another store on the same path, since loading and any moving aside
 * of a bad file happen in the constructor. Changes reach the disk through Flush, so the tests call
 * it before they reload. Parameterised suites run one set of checks over many kinds of damaged
 * content, odd file types and obstacles to saving.
 */
#include "engine/PreferenceStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Reads without any text conversion, so comparisons are byte for byte. A file that can't be opened
// reads as an empty string.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary and closes at the end of the statement, so a store built next sees the
// whole content.
void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Lists one level only and includes folders. The order is whatever the file system gives, so
// callers count the entries or search them.
std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path());
  return found;
}

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string, and root_
    // can be set only after the call.
    std::string pattern = (fs::temp_directory_path() / "orvane-store-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    file_ = root_ / "prefs.json";
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
  fs::path file_;
};

TEST_F(PreferenceStoreTest, ValuesSurviveIntoAFreshStoreInASortedReadableFile) {
  // None of the parent folders exist yet, so the save has to create them.
  const fs::path nested = root_ / "not" / "yet" / "made" / "prefs.json";
  {
    PreferenceStore store(nested);
    store.SetInt("tower.best_floor", 12);
    store.SetInt("Coins", std::numeric_limits<int32_t>::max());
    store.SetInt("harpy_2.kills", std::numeric_limits<int32_t>::min());
    // Sets the key a second time: the later value must replace the first, both in memory and in
    // the file.
    store.SetInt("Coins", 7);
    std::string error;
    ASSERT_TRUE(store.Flush(error)) << error;
  }
  PreferenceStore reloaded(nested);
  EXPECT_EQ(reloaded.LoadProblem(), "");
  EXPECT_EQ(reloaded.GetInt("tower.best_floor"), 12);
  EXPECT_EQ(reloaded.GetInt("Coins"), 7);
  EXPECT_EQ(reloaded.GetInt("harpy_2.kills"), std::numeric_limits<int32_t>::min());
  // A dot is an ordinary character in a key: storing "tower.best_floor" creates no "tower" entry,
  // so asking for that one gives the caller's default of -5.
  EXPECT_FALSE(reloaded.HasKey("tower"));
  EXPECT_EQ(reloaded.GetInt("tower", -5), -5);
  // Keys are sorted by byte value, so the capital C comes before the small h and t.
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
  // Opening a store writes nothing; a file appears only after a save.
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
  // Compares parsed JSON, so this test depends on the content and not on the layout.
  EXPECT_EQ(nlohmann::json::parse(ReadBytes(file_)),
            nlohmann::json({{"format", 1}, {"values", nlohmann::json::object()}}));
  PreferenceStore reloaded(file_);
  EXPECT_FALSE(reloaded.HasKey("best"));
  EXPECT_EQ(reloaded.LoadProblem(), "");
}

// A process that died mid-save leaves its staging file; one still running
// may be about to rename its own.
TEST_F(PreferenceStoreTest, StagingFilesOfDeadProcessesAreDiscardedAndLiveOnesKept) {
  std::string error;
  {
    PreferenceStore store(file_);
    store.SetInt("best", 41);
    ASSERT_TRUE(store.Flush(error)) << error;
  }
  // The child exits at once and waitpid reaps it, which gives a process id that no longer belongs
  // to anything. Without the wait it would linger as a zombie and still hold its id.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  // Half a save with a different start of a value: if a staging file were ever loaded in place of
  // the real one, "best" would not come back as 41.
  const std::string half = "{\"format\": 1, \"values\": {\"best\": 9";
  const fs::path dead = file_.string() + ".saving-" + std::to_string(child) + "-0";
  const fs::path olderVersion = file_.string() + ".saving";
  // Carries this process's own id, which is sure to be running while the store looks.
  const fs::path live = file_.string() + ".saving-" + std::to_string(::getpid()) + "-999";
  for (const fs::path& staging : {dead, olderVersion, live}) WriteBytes(staging, half);

  PreferenceStore reloaded(file_);
  EXPECT_EQ(reloaded.GetInt("best"), 41);
  EXPECT_EQ(reloaded.LoadProblem(), "");
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_FALSE(fs::exists(olderVersion));
  EXPECT_TRUE(fs::exists(live));
  // Staging beside the real file keeps both on one file system, which a rename needs.
  EXPECT_EQ(reloaded.StagingFile().parent_path(), file_.parent_path());
}

// Two copies of the game on one data folder save in turns and at once; each
// stages under its own name, so neither save can fail because of the other.
TEST_F(PreferenceStoreTest, TwoProcessesSavingTheSameFileNeverFail) {
  constexpr int kSaves = 150;
  std::vector<pid_t> children;
  for (int who = 0; who < 2; ++who) {
    const pid_t child = ::fork();
    // The child counts failures and reports them through its exit status, because a failed
    // expectation in a forked process would not reach the parent. It leaves by _exit so that it
    // doesn't go on to run the fixture's TearDown, which would delete the folder under the other
    // process.
    if (child == 0) {
      PreferenceStore store(file_);
      int failures = 0;
      for (int i = 0; i < kSaves; ++i) {
        store.SetInt("saves", i);
        std::string ignored;
        if (!store.Flush(ignored)) ++failures;
      }
      ::_exit(failures == 0 ? 0 : 1);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
  }
  // Each process ends by saving 149, so whichever finishes last, that is the value left in the
  // file.
  EXPECT_EQ(PreferenceStore(file_).GetInt("saves"), kSaves - 1);
  EXPECT_EQ(FilesIn(root_).size(), 1u) << "no staging file may be left behind";
}

TEST_F(PreferenceStoreTest, UnreadablePathIsMovedAsideAndAFreshFileCanBeSaved) {
  // A folder stands where the file should be. It must be moved with its contents, as the file
  // inside it shows.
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

// The copies' names carry a time stamp that is exact to the second, so two made in quick
// succession would clash unless the store picks another name for the second.
TEST_F(PreferenceStoreTest, DamagedFilesLoadedWithinOneSecondKeepSeparateCopies) {
  WriteBytes(file_, "first junk");
  PreferenceStore first(file_);
  // The first store has moved the junk away and saved nothing, so the path is free again for a
  // second damaged file.
  WriteBytes(file_, "second junk");
  PreferenceStore second(file_);

  std::vector<std::string> contents;
  for (const fs::path& kept : FilesIn(root_)) contents.push_back(ReadBytes(kept));
  EXPECT_EQ(contents.size(), 2u);
  EXPECT_NE(std::find(contents.begin(), contents.end(), "first junk"), contents.end());
  EXPECT_NE(std::find(contents.begin(), contents.end(), "second junk"), contents.end());
}

using PreferenceStoreDeathTest = PreferenceStoreTest;

TEST_F(PreferenceStoreDeathTest, BadKeyIsAProgrammingErrorAndNeverStored) {
  for (const std::string key : {"", "with space", "slash/key", "quote\"key", "\xc3\xbcmlaut", "new\nline"}) {
    SCOPED_TRACE(key);
    PreferenceStore store(file_);
    // In a debug build the call runs in a child process that must die with this message. With
    // NDEBUG set it runs here and returns, and then the HasKey check below is what shows that the
    // key was refused.
    EXPECT_DEBUG_DEATH(store.SetInt(key, 1), "letters, digits");
    EXPECT_FALSE(store.HasKey(key));
  }
}

struct DamagedContent {
  const char* name;
  std::string bytes;
};

// GoogleTest builds the test's name from this, so each name must be unique in its suite and hold
// only letters, digits and underscores.
std::string ParamName(const ::testing::TestParamInfo<DamagedContent>& info) {
  return info.param.name;
}

// A valid file that several cases below spoil in one way each, so the added fault alone is the
// reason for refusing it.
const std::string kGood = R"({"format": 1, "values": {"best": 12}})";

// Nothing in these can be read: the file is moved aside as it is.
class UnreadableFileTest : public PreferenceStoreTest,
                           public ::testing::WithParamInterface<DamagedContent> {};

TEST_P(UnreadableFileTest, IsMovedAsideIntactAndTheStoreStartsEmpty) {
  const std::string& bytes = GetParam().bytes;
  WriteBytes(file_, bytes);

  PreferenceStore store(file_);

  EXPECT_FALSE(store.HasKey("best"));
  // The file was moved, not copied: its place is empty until the next save, and the single entry
  // in the folder is the kept copy.
  EXPECT_FALSE(fs::exists(file_));
  const std::vector<fs::path> kept = FilesIn(root_);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(std::regex_match(kept[0].filename().string(),
                               std::regex(R"(prefs\.json\.damaged-\d{8}-\d{6})")))
      << kept[0];
  EXPECT_EQ(ReadBytes(kept[0]), bytes);
  EXPECT_EQ(store.DamagedCopy(), kept[0]);

  const std::string& problem = store.LoadProblem();
  // Position 0 means the message starts with this text, and the check for line breaks keeps it to
  // one line.
  EXPECT_EQ(problem.find("Saved preferences " + file_.string()), 0u) << problem;
  EXPECT_NE(problem.find(kept[0].string()), std::string::npos) << problem;
  EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
}

// Truncated keeps the first 18 of kGood's 37 characters and so ends inside "values". BinaryJunk
// passes its length because a zero byte would otherwise end the string. TooLarge is valid JSON
// followed by spaces, so its size alone has to get it refused.
INSTANTIATE_TEST_SUITE_P(
    Contents, UnreadableFileTest,
    ::testing::Values(
        DamagedContent{"EmptyFile", ""},
        DamagedContent{"PlainText", "best=12"},
        DamagedContent{"BinaryJunk", std::string("\x00\xff\x7f{\x9c\x01\"", 7)},
        DamagedContent{"Truncated", kGood.substr(0, kGood.size() / 2)},
        DamagedContent{"TrailingGarbage", kGood + "}"},
        DamagedContent{"SecondDocument", kGood + kGood},
        DamagedContent{"Comment", "// saved\n" + kGood},
        DamagedContent{"NumberBeyondADouble", R"({"format": 1, "values": {"best": 1e999}})"},
        DamagedContent{"TopLevelArray", "[12]"},
        DamagedContent{"TopLevelNumber", "12"},
        DamagedContent{"ValuesNotAnObject", R"({"format": 1, "values": [12]})"},
        DamagedContent{"NoValues", R"({"format": 1})"},
        DamagedContent{"TooLarge", kGood + std::string(PreferenceStore::kMaxFileBytes, ' ')}),
    ParamName);

// One bad entry costs that entry only: the others load, a copy of the file
// as it was is kept beside it, and the file is repaired at once so the next
// start finds it clean.
class DamagedEntryTest : public PreferenceStoreTest,
                         public ::testing::WithParamInterface<DamagedContent> {};

TEST_P(DamagedEntryTest, KeepsEveryReadableEntryAndACopyOfTheFile) {
  const std::string& bytes = GetParam().bytes;
  WriteBytes(file_, bytes);

  PreferenceStore store(file_);

  EXPECT_EQ(store.GetInt("pets"), 3);
  EXPECT_EQ(store.GetInt("coins"), -7);
  EXPECT_FALSE(store.HasKey("best"));
  // Here the damaged copy sits beside a repaired file, while a file that can't be read at all
  // leaves just the copy.
  const fs::path copy = store.DamagedCopy();
  EXPECT_TRUE(std::regex_match(copy.filename().string(),
                               std::regex(R"(prefs\.json\.damaged-\d{8}-\d{6})")))
      << copy;
  EXPECT_EQ(ReadBytes(copy), bytes);
  const std::string& problem = store.LoadProblem();
  EXPECT_EQ(problem.find("Saved preferences " + file_.string()), 0u) << problem;
  EXPECT_NE(problem.find(copy.string()), std::string::npos) << problem;
  EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;

  // Loads again without any Flush from the test, so it passes only if the first store's
  // constructor wrote the repaired file itself.
  const PreferenceStore next(file_);
  EXPECT_EQ(next.LoadProblem(), "");
  EXPECT_EQ(next.GetInt("pets"), 3);
  EXPECT_EQ(next.GetInt("coins"), -7);
  // The repaired file and one copy: the second load found nothing wrong and so made no further
  // copy.
  EXPECT_EQ(FilesIn(root_).size(), 2u);
}

// Each holds the good entries "pets": 3 and "coins": -7 and damage in "best".
DamagedContent WithBest(const char* name, const std::string& best) {
  // The text for "best" goes in as raw JSON. That lets RepeatedKey pass 1, "best": 2 and produce
  // an object with the key twice, where neither value may be used.
  return {name, R"({"format": 1, "values": {"pets": 3, "best": )" + best + R"(, "coins": -7}})"};
}

INSTANTIATE_TEST_SUITE_P(
    Contents, DamagedEntryTest,
    ::testing::Values(
        WithBest("StringValue", R"("12")"), WithBest("FractionalValue", "12.5"),
        WithBest("WholeNumberWrittenAsFloat", "12.0"), WithBest("BoolValue", "true"),
        WithBest("NullValue", "null"), WithBest("NestedValue", R"({"floor": 1})"),
        WithBest("JustAboveInt32", "2147483648"), WithBest("JustBelowInt32", "-2147483649"),
        WithBest("BeyondUint64", "99999999999999999999"),
        WithBest("RepeatedKey", R"(1, "best": 2)"),
        DamagedContent{"KeyWithSpace", R"({"format": 1, "values": {"pets": 3, "coins": -7, "best floor": 1}})"},
        DamagedContent{"NoFormat", R"({"values": {"pets": 3, "coins": -7}})"},
        DamagedContent{"NewerFormat", R"({"format": 2, "values": {"pets": 3, "coins": -7}})"},
        DamagedContent{"FormatAsString", R"({"format": "1", "values": {"pets": 3, "coins": -7}})"},
        DamagedContent{"UnknownTopLevelEntry",
                       R"({"format": 1, "values": {"pets": 3, "coins": -7}, "extra": 0})"}),
    ParamName);

// The make function puts the odd object at the path it is given, before any store is opened there.
struct NotAFile {
  const char* name;
  std::function<void(const fs::path& file)> make;
};

// Whatever stands at the file's place, the start goes on at once with an
// empty store and the thing is moved out of the way of the next save. A FIFO
// used to hang the start and a link to /dev/zero to be read for ever.
class NotARegularFileTest : public PreferenceStoreTest,
                            public ::testing::WithParamInterface<NotAFile> {};

TEST_P(NotARegularFileTest, IsMovedAsideWithoutBeingRead) {
  GetParam().make(file_);
  // The store runs in a child process under a 10 second alarm. If opening or reading blocks, the
  // signal kills the child and the test fails, where otherwise the whole run would hang. The
  // child's exit code sums up its three checks.
  EXPECT_EXIT(
      {
        ::alarm(10);
        PreferenceStore store(file_);
        store.SetInt("best", 1);
        std::string error;
        const bool saved = store.Flush(error);
        ::_exit(store.LoadProblem().find("is not a regular file") != std::string::npos &&
                        !store.DamagedCopy().empty() && saved
                    ? 0
                    : 1);
      },
      ::testing::ExitedWithCode(0), "");
  // The child's memory is gone, but its save is on disk, so this reads back what it wrote in the
  // place of the object moved aside.
  EXPECT_EQ(PreferenceStore(file_).GetInt("best"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NotARegularFileTest,
    ::testing::Values(
        NotAFile{"Fifo", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        NotAFile{"LinkToDevZero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }}),
    [](const ::testing::TestParamInfo<NotAFile>& info) { return std::string(info.param.name); });

// Each obstacle makes Flush fail; clearing it must let the same store save
// everything it was holding.
struct FlushObstacle {
  const char* name;
  // Both functions take the store because the paths they obstruct come from its File and
  // StagingFile.
  std::function<void(const PreferenceStore& store)> block;
  std::function<void(const PreferenceStore& store)> clear;
};

class FlushFailureTest : public PreferenceStoreTest,
                         public ::testing::WithParamInterface<FlushObstacle> {};

TEST_P(FlushFailureTest, ReportsFalseKeepsMemoryAndLeavesTheOldFile) {
  const fs::path file = root_ / "saves" / "prefs.json";
  fs::create_directory(file.parent_path());
  std::string error;
  {
    PreferenceStore old(file);
    old.SetInt("best", 1);
    ASSERT_TRUE(old.Flush(error)) << error;
  }
  const std::string oldBytes = ReadBytes(file);

  // Loads the old value before the obstacle goes up, so the failure comes from Flush and not from
  // loading.
  PreferenceStore store(file);
  store.SetInt("best", 2);
  store.SetInt("coins", 30);
  GetParam().block(store);

  EXPECT_FALSE(store.Flush(error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(store.GetInt("best"), 2);
  EXPECT_EQ(store.GetInt("coins"), 30);
  // FolderIsAFile deletes the old file along with its folder, so the bytes can be compared only
  // where the file still stands.
  if (fs::exists(file)) {
    EXPECT_EQ(ReadBytes(file), oldBytes);
  }

  GetParam().clear(store);
  // A failed Flush must leave the changes marked as unsaved, or this second call would have
  // nothing to write. After FolderIsAFile it also has to make the folder again, since clearing
  // only removes the plain file.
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
                      [](const PreferenceStore& store) {
                        fs::remove_all(store.File().parent_path());
                        WriteBytes(store.File().parent_path(), "not a folder");
                      },
                      [](const PreferenceStore& store) { fs::remove(store.File().parent_path()); }},
        FlushObstacle{"StagingFileCannotBeCreated",
                      [](const PreferenceStore& store) {
                        // A folder with something in it can't be opened for writing or deleted by
                        // a plain remove, so Flush can't get past it. This relies on StagingFile
                        // giving the same path that the next Flush will use.
                        fs::create_directory(store.StagingFile());
                        WriteBytes(store.StagingFile() / "occupant", "x");
                      },
                      [](const PreferenceStore& store) { fs::remove_all(store.StagingFile()); }}),
    [](const ::testing::TestParamInfo<FlushObstacle>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
