/*
 * Gives each test its own copy of the scene files to change and load. Edits go to disk at once, so
 * they must come before LoadInto, which reads the copy from there. Object and Component return
 * references into the parsed document, so a change made through them inside Edit is saved.
 */
#include "testkit/ShippedScene.h"

#include <fstream>
#include <stdexcept>

#include "engine/AssetLibrary.h"
#include "engine/SceneBuilder.h"
#include "testkit/EveryComponent.h"

namespace Orvane::testkit {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

fs::path ShippedScenes() { return fs::path(ORVANE_ASSET_DIR) / "scenes"; }

// Checks an object before its children and returns the first match, so with duplicate names the
// earlier one wins.
json* FindIn(json& list, const std::string& name) {
  if (!list.is_array()) return nullptr;
  for (json& o : list) {
    if (o.value("name", "") == name) return &o;
    if (o.contains("children"))
      if (json* found = FindIn(o["children"], name)) return found;
  }
  return nullptr;
}

}  // namespace

ShippedScene::ShippedScene() {
  for (const auto& entry : fs::directory_iterator(ShippedScenes()))
    fs::copy_file(entry.path(), folder_.path() / entry.path().filename());
}

void ShippedScene::Edit(const std::string& file, const std::function<void(json&)>& change) {
  const fs::path path = folder_.path() / file;
  json doc = json::parse(std::ifstream(path), nullptr, true, /*ignore_comments=*/true);
  change(doc);
  // Reached only if `change` returns; when it throws, the file keeps its old text. Comments in the
  // file are lost here.
  std::ofstream(path, std::ios::trunc) << doc.dump(1);
}

void ShippedScene::LoadInto(eng::Scene& scene) const {
  RegisterEveryComponent();
  scene.assets().SetRoot(ORVANE_ASSET_DIR);
  eng::LoadSceneFile(scene, folder_.path() / "main.json");
}

json& ShippedScene::Object(json& doc, const std::string& name) {
  for (const char* list : {"objects", "templates"})
    if (doc.contains(list))
      if (json* found = FindIn(doc[list], name)) return *found;
  throw std::invalid_argument("no object named " + name);
}

json& ShippedScene::Component(json& object, const std::string& type) {
  for (json& c : object["components"])
    if (c["type"] == type) return c;
  throw std::invalid_argument("no " + type + " on " + object.value("name", ""));
}

}  // namespace Orvane::testkit
