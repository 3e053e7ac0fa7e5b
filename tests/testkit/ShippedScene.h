#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Scene.h"
#include "testkit/TempFolder.h"

namespace Orvane::testkit {

// A copy of the game's own scene files in a temporary folder, to be edited
// before loading: a test changes the data as a modder would and sees what
// the reader makes of it. Pictures, sounds and fonts come from the game's
// asset folder.
class ShippedScene {
 public:
  ShippedScene();

  // Changes one scene file (e.g. "game.json") as parsed JSON.
  void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& change);
  // Where the copy of `file` is, as messages name it.
  std::filesystem::path File(const std::string& file) const { return folder_.path() / file; }
  // Loads main.json into `scene`; throws what the reader throws.
  void LoadInto(eng::Scene& scene) const;

  // The object named `name` anywhere in `doc`, objects and templates alike.
  static nlohmann::json& Object(nlohmann::json& doc, const std::string& name);
  // The component of `type` on `object`.
  static nlohmann::json& Component(nlohmann::json& object, const std::string& type);

 private:
  eng::testkit::TempFolder folder_;
};

}  // namespace Orvane::testkit
