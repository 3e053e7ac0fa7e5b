#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/PreferenceFileFormat.h"

namespace eng {

// Small integer settings and saved progress, kept in one human-readable JSON
// file that survives crashes and power loss mid-save. Several stores, in one
// process or in several, may share a folder and even a file: each stages its
// saves under a name of its own.
class PreferenceStore {
 public:
  // The largest file a store reads; anything bigger is not ours.
  static constexpr size_t kMaxFileBytes = 1 << 20;

  // Loads `file` if it exists; `label` names it in messages ("Saved
  // preferences", "Leaderboards"). A file with damaged entries keeps every
  // entry that can be read; a copy of it is kept beside it (as
  // "<name>.damaged-<UTC yyyymmdd-hhmmss>") and the repaired file is written
  // at once. A file with nothing readable, or anything but a regular file of
  // at most kMaxFileBytes, is moved to that name instead (never deleted) and
  // the store starts empty. Either way LoadProblem() says what was wrong and
  // where the old file was kept.
  explicit PreferenceStore(std::filesystem::path file, std::string label = "Saved preferences");

  bool HasKey(const std::string& key) const;
  int32_t GetInt(const std::string& key, int32_t fallback = 0) const;
  // Keys are letters, digits, '_' and '.'; anything else is a programming
  // error (asserts in debug builds, ignored in release). Changes stay in
  // memory until Flush.
  void SetInt(const std::string& key, int32_t value);
  void DeleteAll();

  // Replaces the file atomically, creating its folder if needed. On failure
  // returns false with a message in `error` and the previous file is left as
  // it was; the one exception is a failed sync of the folder after the rename,
  // where the new file is in place but might not outlive a power cut.
  bool Flush(std::string& error);

  // One line, empty when the load was clean.
  const std::string& LoadProblem() const;
  // Where the damaged file was kept; empty when none was, or it could not be.
  const std::filesystem::path& DamagedCopy() const { return damagedCopy_; }
  const std::filesystem::path& File() const;

  // Where this store stages a save before renaming it over File(). Copies
  // left there by a process that died mid-save are discarded by the next load.
  const std::filesystem::path& StagingFile() const { return staging_; }

 private:
  void Load();
  void SetAsideUnreadableFile(const std::string& reason);
  void KeepCopyOfDamagedFile(const std::string& content, const std::string& reason);

  std::filesystem::path file_;
  std::string label_;
  std::filesystem::path staging_;
  PreferenceValues values_;
  std::string loadProblem_;
  std::filesystem::path damagedCopy_;
};

}  // namespace eng
