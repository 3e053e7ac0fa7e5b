/*
 * Keeps a map of integers in memory, loaded from a file and saved by writing a staging file and
 * renaming it over the real one. Loading first clears the staging files of dead processes, then
 * reads and decodes. A file that yields nothing is renamed aside, while one with some bad entries
 * is copied and then rewritten from what could be read. SetInt and DeleteAll change only the map,
 * so their effect reaches the disk with the next Flush.
 */
#include "engine/PreferenceStore.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cassert>
#include <charconv>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <system_error>
#include <string_view>
#include <utility>

#include "engine/RegularFile.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

std::string SystemMessage(int error) { return std::generic_category().message(error); }

// A bare file name has an empty parent path, which cannot be opened as a folder, so "." stands in
// for it.
fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  return stamp;
}

// Two damaged loads within one second must not overwrite the first copy.
fs::path UnusedDamagedName(const fs::path& file) {
  const std::string base = file.string() + ".damaged-" + UtcStamp();
  fs::path candidate = base;
  std::error_code ignored;
  // symlink_status looks at a link itself, so a link that points nowhere still counts as a taken
  // name. The second copy within a second ends in "-2".
  for (int n = 2; fs::exists(fs::symlink_status(candidate, ignored)); ++n) {
    candidate = base + "-" + std::to_string(n);
  }
  return candidate;
}

// write() may take fewer bytes than it was offered, so the loop goes on from where it stopped. An
// interrupted call wrote nothing and is repeated from the same offset.
bool WriteAll(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t put = ::write(fd, text.data() + written, text.size() - written);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<size_t>(put);
  }
  return true;
}

// The caller's flag decides what happens when the name is taken: O_EXCL makes the open fail,
// O_TRUNC empties the old file. True means that every byte was written, fsync succeeded and close
// reported no error.
bool WriteDurably(const fs::path& file, const std::string& text, int extraFlags, std::string& error) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | extraFlags, 0644);
  if (fd < 0) {
    error = "could not create " + file.string() + ": " + SystemMessage(errno);
    return false;
  }
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  // Taken before close(), which may overwrite errno.
  int failure = ok ? 0 : errno;
  // close() can report a late write error. It counts only when nothing failed earlier, so the
  // message names the first failure.
  if (::close(fd) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  if (!ok) error = "could not write " + file.string() + ": " + SystemMessage(failure);
  return ok;
}

// Without this the rename itself may not survive a power cut.
bool SyncFolder(const fs::path& folder, std::string& error) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool ok = fd >= 0 && ::fsync(fd) == 0;
  const int failure = ok ? 0 : errno;
  if (fd >= 0) ::close(fd);
  if (!ok) error = "saved, but could not sync folder " + folder.string() + ": " + SystemMessage(failure);
  return ok;
}

// "<name>.saving-<pid>-<n>": the process and the store within it that stage
// a save there.
fs::path StagingNameFor(const fs::path& file) {
  // The counter keeps two stores of one process apart even on the same file: their names end in,
  // say, "-4242-0" and "-4242-1".
  static std::atomic<unsigned> storesMade{0};
  return file.string() + ".saving-" + std::to_string(::getpid()) + "-" +
         std::to_string(storesMade++);
}

// Signal 0 is not delivered; kill() only checks whether the process exists. Only ESRCH means gone,
// since EPERM comes from a live process of another user. Zero and negative numbers are ruled out
// because kill() takes them as process groups.
bool ProcessIsGone(std::string_view pidText) {
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
  if (error != std::errc() || end != pidText.data() + pidText.size() || pid <= 0) return false;
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// A staging file whose process has died was never renamed into place, so the
// real file is still the last complete save. Those of live processes may be
// mid-save and are left alone. ("<name>.saving" is what older versions used.)
void DiscardStagingLeftovers(const fs::path& file) {
  const std::string prefix = file.filename().string() + ".saving";
  std::error_code error;
  // A folder that does not exist yet sets the error at construction, and the loop does not run.
  for (fs::directory_iterator it(FolderOf(file), error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    const bool oldStyle = rest.empty();
    // For "prefs.json.saving-4242-0" the rest is "-4242-0". Its second dash is at 5, so 4
    // characters from index 1 give "4242".
    const bool deadProcess = rest.size() > 1 && rest[0] == '-' &&
                             ProcessIsGone(rest.substr(1, rest.find('-', 1) - 1));
    if (oldStyle || deadProcess) ::unlink(it->path().c_str());
  }
}

}  // namespace

// staging_ is built from the member file_, as the parameter has been moved from by then. This
// relies on file_ being declared before staging_.
PreferenceStore::PreferenceStore(std::filesystem::path file, std::string label)
    : file_(std::move(file)), label_(std::move(label)), staging_(StagingNameFor(file_)) {
  Load();
}

void PreferenceStore::Load() {
  DiscardStagingLeftovers(file_);
  const RegularFile read = ReadRegularFile(file_, kMaxFileBytes);
  // No file is the normal first start: the store stays empty and reports no problem.
  if (read.outcome == RegularFile::Outcome::Missing) return;
  if (read.outcome == RegularFile::Outcome::Refused) {
    SetAsideUnreadableFile(read.problem);
    return;
  }
  DecodedPreferences decoded = DecodePreferences(read.bytes);
  if (decoded.unreadable) {
    SetAsideUnreadableFile(decoded.damage);
    return;
  }
  // The values must be in place before the copy is made, because KeepCopyOfDamagedFile ends by
  // flushing them over the original.
  values_ = std::move(decoded.values);
  if (!decoded.damage.empty()) KeepCopyOfDamagedFile(read.bytes, decoded.damage);
}

void PreferenceStore::SetAsideUnreadableFile(const std::string& reason) {
  const fs::path keptAs = UnusedDamagedName(file_);
  std::error_code error;
  fs::rename(file_, keptAs, error);
  if (!error) damagedCopy_ = keptAs;
  loadProblem_ = label_ + " " + file_.string() + " " + reason + "; ";
  loadProblem_ += error ? "could not move it aside (" + error.message() + ")"
                        : "kept it as " + keptAs.string();
  loadProblem_ += " and started with no saved values.";
}

// The original stays untouched until its copy is safe; then the repaired
// values replace it, so the damage is reported once and not at every start.
void PreferenceStore::KeepCopyOfDamagedFile(const std::string& content, const std::string& reason) {
  loadProblem_ = label_ + " " + file_.string() + " " + reason + "; ";
  const fs::path keptAs = UnusedDamagedName(file_);
  std::string error;
  // O_EXCL covers the gap between choosing the name and creating it: if another process takes it
  // meanwhile, the write fails and that file is not overwritten.
  if (!WriteDurably(keptAs, content, O_EXCL, error)) {
    loadProblem_ += "could not keep a copy (" + error + "); kept every entry that could be read.";
    return;
  }
  damagedCopy_ = keptAs;
  loadProblem_ += "kept a copy as " + keptAs.string() + " and every entry that could be read.";
  if (!Flush(error)) loadProblem_ += " The repaired file is not written yet: " + error + ".";
}

bool PreferenceStore::HasKey(const std::string& key) const { return values_.contains(key); }

int32_t PreferenceStore::GetInt(const std::string& key, int32_t fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? fallback : found->second;
}

void PreferenceStore::SetInt(const std::string& key, int32_t value) {
  assert(IsValidPreferenceKey(key) && "preference keys are letters, digits, '_' and '.'");
  // DecodePreferences rejects such a key, so storing it would make the next load report damage.
  if (!IsValidPreferenceKey(key)) return;
  values_[key] = value;
}

void PreferenceStore::DeleteAll() { values_.clear(); }

bool PreferenceStore::Flush(std::string& error) {
  const fs::path folder = FolderOf(file_);
  std::error_code folderError;
  // An existing folder is no error here, though the call then returns false; hence the test of the
  // error code.
  fs::create_directories(folder, folderError);
  if (folderError) {
    error = "could not create folder " + folder.string() + ": " + folderError.message();
    return false;
  }
  if (!WriteDurably(staging_, EncodePreferences(values_), O_TRUNC, error)) {
    ::unlink(staging_.c_str());
    return false;
  }
  // The staging file is complete and synced by now. Renaming it earlier could leave a partial file
  // under the real name after a crash. It lies in the same folder because a rename cannot cross
  // file systems.
  if (::rename(staging_.c_str(), file_.c_str()) != 0) {
    error = "could not replace " + file_.string() + ": " + SystemMessage(errno);
    ::unlink(staging_.c_str());
    return false;
  }
  return SyncFolder(folder, error);
}

const std::string& PreferenceStore::LoadProblem() const { return loadProblem_; }

const std::filesystem::path& PreferenceStore::File() const { return file_; }

}  // namespace eng
