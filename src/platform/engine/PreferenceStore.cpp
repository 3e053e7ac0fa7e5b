#include "engine/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

namespace eng {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Values = std::map<std::string, int32_t>;

constexpr int kFormatVersion = 1;

bool IsValidKey(const std::string& key) {
  if (key.empty()) return false;
  for (const char c : key) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '_' && c != '.') return false;
  }
  return true;
}

std::string SystemMessage(int error) { return std::generic_category().message(error); }

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

struct FileRead {
  bool exists = false;
  std::string content;
  std::string problem;  // non-empty when the file exists but could not be read
};

FileRead ReadWholeFile(const fs::path& file) {
  FileRead result;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return result;
    result.exists = true;
    result.problem = "could not be opened (" + SystemMessage(error) + ")";
    return result;
  }
  result.exists = true;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      result.content.append(buffer, static_cast<size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      result.problem = "could not be read (" + SystemMessage(errno) + ")";
      break;
    }
  }
  ::close(fd);
  return result;
}

// nlohmann keeps the last of two equal keys without a word; in a save file
// that means someone edited it by hand and we cannot know which value was meant.
json ParseRejectingDuplicateKeys(const std::string& text, bool& duplicateFound) {
  std::vector<std::set<std::string>> keysPerOpenObject;
  const json::parser_callback_t watch = [&](int, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
        keysPerOpenObject.emplace_back();
        break;
      case json::parse_event_t::object_end:
        keysPerOpenObject.pop_back();
        break;
      case json::parse_event_t::key:
        if (!keysPerOpenObject.back().insert(parsed.get<std::string>()).second) duplicateFound = true;
        break;
      default:
        break;
    }
    return true;
  };
  return json::parse(text, watch);
}

std::optional<int32_t> AsInt32(const json& value) {
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  if (value.is_number_unsigned()) {
    const uint64_t number = value.get<uint64_t>();
    if (number > static_cast<uint64_t>(kMax)) return std::nullopt;
    return static_cast<int32_t>(number);
  }
  if (value.is_number_integer()) {
    const int64_t number = value.get<int64_t>();
    if (number < kMin || number > kMax) return std::nullopt;
    return static_cast<int32_t>(number);
  }
  return std::nullopt;
}

// Returns the reason the text is not a valid store file, or an empty string.
std::string Decode(const std::string& text, Values& values) {
  json document;
  bool duplicateKey = false;
  try {
    document = ParseRejectingDuplicateKeys(text, duplicateKey);
  } catch (const json::parse_error& error) {
    return "is not valid JSON (stopped at byte " + std::to_string(error.byte) + ")";
  }
  if (duplicateKey) return "has a key written twice";
  if (!document.is_object()) return "is not a JSON object";
  const auto format = document.find("format");
  if (format == document.end() || !format->is_number_integer() || *format != kFormatVersion) {
    return "is not format " + std::to_string(kFormatVersion);
  }
  const auto stored = document.find("values");
  if (stored == document.end() || !stored->is_object()) return "has no \"values\" object";
  if (document.size() != 2) return "has an unknown top-level entry";
  for (const auto& [key, value] : stored->items()) {
    if (!IsValidKey(key)) return "has a key with characters other than letters, digits, '_' and '.'";
    const std::optional<int32_t> number = AsInt32(value);
    if (!number) return "has a value for \"" + key + "\" that is not a 32-bit integer";
    values.emplace(key, *number);
  }
  return {};
}

std::string Encode(const Values& values) {
  json document = {{"format", kFormatVersion}, {"values", json::object()}};
  for (const auto& [key, value] : values) document["values"][key] = value;
  return document.dump(2) + "\n";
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
  for (int n = 2; fs::exists(fs::symlink_status(candidate, ignored)); ++n) {
    candidate = base + "-" + std::to_string(n);
  }
  return candidate;
}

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

bool WriteDurably(const fs::path& file, const std::string& text, std::string& error) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "could not create " + file.string() + ": " + SystemMessage(errno);
    return false;
  }
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  int failure = ok ? 0 : errno;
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

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

std::filesystem::path PreferenceStore::StagingFileFor(const std::filesystem::path& file) {
  return file.string() + ".saving";
}

void PreferenceStore::Load() {
  // A leftover staging file means a save died before its rename, so the real
  // file is still the last complete one.
  ::unlink(StagingFileFor(file_).c_str());

  const FileRead read = ReadWholeFile(file_);
  if (!read.exists) return;
  if (!read.problem.empty()) {
    SetAsideDamagedFile(read.problem);
    return;
  }
  Values loaded;
  const std::string reason = Decode(read.content, loaded);
  if (!reason.empty()) {
    SetAsideDamagedFile(reason);
    return;
  }
  values_ = std::move(loaded);
}

void PreferenceStore::SetAsideDamagedFile(const std::string& reason) {
  const fs::path keptAs = UnusedDamagedName(file_);
  std::error_code error;
  fs::rename(file_, keptAs, error);
  loadProblem_ = "Saved preferences " + file_.string() + " " + reason + "; ";
  loadProblem_ += error ? "could not move it aside (" + error.message() + ")"
                        : "kept it as " + keptAs.string();
  loadProblem_ += " and started with no saved values.";
}

bool PreferenceStore::HasKey(const std::string& key) const { return values_.contains(key); }

int32_t PreferenceStore::GetInt(const std::string& key, int32_t fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? fallback : found->second;
}

void PreferenceStore::SetInt(const std::string& key, int32_t value) {
  assert(IsValidKey(key) && "preference keys are letters, digits, '_' and '.'");
  if (!IsValidKey(key)) return;
  values_[key] = value;
}

void PreferenceStore::DeleteAll() { values_.clear(); }

bool PreferenceStore::Flush(std::string& error) {
  const fs::path folder = FolderOf(file_);
  std::error_code folderError;
  fs::create_directories(folder, folderError);
  if (folderError) {
    error = "could not create folder " + folder.string() + ": " + folderError.message();
    return false;
  }
  const fs::path staging = StagingFileFor(file_);
  if (!WriteDurably(staging, Encode(values_), error)) {
    ::unlink(staging.c_str());
    return false;
  }
  if (::rename(staging.c_str(), file_.c_str()) != 0) {
    error = "could not replace " + file_.string() + ": " + SystemMessage(errno);
    ::unlink(staging.c_str());
    return false;
  }
  return SyncFolder(folder, error);
}

const std::string& PreferenceStore::LoadProblem() const { return loadProblem_; }

const std::filesystem::path& PreferenceStore::File() const { return file_; }

}  // namespace eng
