// The preference store's reader. Whatever a file holds, loading it neither
// crashes nor hangs; what the store keeps is what the decoder read; saving
// that and loading it again gives back the same values, from a clean file.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/PreferenceFileFormat.h"
#include "engine/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// A folder of our own, in memory where the machine has one: the store syncs
// every save.
const fs::path& Folder() {
  static const fs::path folder = [] {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "orvane-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    std::atexit([] { std::error_code ignored; fs::remove_all(Folder(), ignored); });
    return fs::path(pattern);
  }();
  return folder;
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Check(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
  const fs::path file = Folder() / "prefs.json";
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::ofstream(file, std::ios::binary) << text;

  const eng::DecodedPreferences decoded = eng::DecodePreferences(text);
  Check(!decoded.unreadable || decoded.values.empty());
  Check(decoded.damage.find('\n') == std::string::npos);

  eng::PreferenceStore loaded(file);
  Check(loaded.LoadProblem().empty() == decoded.damage.empty());
  Check(loaded.LoadProblem().find('\n') == std::string::npos);
  for (const auto& [key, value] : decoded.values) Check(loaded.HasKey(key) && loaded.GetInt(key) == value);

  std::string error;
  Check(loaded.Flush(error));
  const eng::PreferenceStore reloaded(file);
  Check(reloaded.LoadProblem().empty());
  for (const auto& [key, value] : decoded.values) Check(reloaded.GetInt(key, ~value) == value);
  Check(Bytes(file) == eng::EncodePreferences(decoded.values));
  return 0;
}
