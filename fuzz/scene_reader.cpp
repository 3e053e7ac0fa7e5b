// The scene reader, in process, on the game's own component types. A file
// either loads or is refused with one line naming a file of the scene;
// nothing else may escape the reader. A scene that loads is also started and
// run for a few frames, since what passes the reader must not crash the game.
// The input stands beside copies of the shipped scene files, so that it can
// include them.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/ProviderComponents.h"
#include "core/RegisterComponents.h"
#include "engine/AssetLibrary.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/Scene.h"
#include "engine/SceneBuilder.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "orvane-fuzz-scene-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    for (const auto& entry : fs::directory_iterator(fs::path(ORVANE_ASSET_DIR) / "scenes"))
      fs::copy_file(entry.path(), fs::path(pattern) / entry.path().filename());
    eng::RegisterEngineComponents();
    eng::RegisterProviderComponents();
    Orvane::RegisterGameComponents();
    std::atexit([] { std::error_code ignored; fs::remove_all(Folder(), ignored); });
    return fs::path(pattern);
  }();
  return folder;
}

constexpr int kFramesRun = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path file = Folder() / "fuzz-input.json";
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  eng::Scene scene;
  scene.assets().SetRoot(ORVANE_ASSET_DIR);
  try {
    eng::LoadSceneFile(scene, file);
  } catch (const eng::DataError& e) {
    const std::string message = e.what();
    if (message.rfind(Folder().string(), 0) != 0 || message.find('\n') != std::string::npos)
      __builtin_trap();
    return 0;
  }
  scene.Activate();
  for (int i = 0; i < kFramesRun; ++i) scene.Step(eng::FrameInput{});
  return 0;
}
