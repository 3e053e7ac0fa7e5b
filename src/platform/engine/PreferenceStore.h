#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace eng {

// Small integer settings and saved progress, kept in one human-readable JSON
// file that survives crashes and power loss mid-save.
class PreferenceStore {
 public:
  // Loads `file` if it exists. A damaged or unreadable file is moved aside
  // (renamed to "<name>.damaged-<UTC yyyymmdd-hhmmss>", never deleted), the
  // store starts empty and LoadProblem() says what was wrong and where the old
  // file was kept.
  explicit PreferenceStore(std::filesystem::path file);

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
  const std::filesystem::path& File() const;

  // Where Flush stages the new content before renaming it over File(); a copy
  // left there by a crash is discarded on the next load.
  static std::filesystem::path StagingFileFor(const std::filesystem::path& file);

 private:
  void Load();
  void SetAsideDamagedFile(const std::string& reason);

  std::filesystem::path file_;
  std::map<std::string, int32_t> values_;
  std::string loadProblem_;
};

}  // namespace eng
