#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Scene.h"
#include "engine/Template.h"

namespace eng {

// One build: a scene file, or one copy of a template. Names inside the build
// are found first, then those of the enclosing build (a template tried out
// while its scene file loads), then the rest of the scene, so a template's
// references point into its own copy.
class BuildContext {
 public:
  BuildContext(Scene& scene, std::string file, const BuildContext* enclosing = nullptr)
      : scene_(scene), file_(std::move(file)), enclosing_(enclosing) {}
  Scene& scene() const { return scene_; }
  const std::string& file() const { return file_; }
  void SetFile(std::string file) { file_ = std::move(file); }

  // Throws "file: where: expected <expected>".
  [[noreturn]] void Fail(const std::string& where, const std::string& expected) const;
  void Defer(std::function<void()> fixup) { fixups_.push_back(std::move(fixup)); }
  void Name(const std::string& name, const std::string& pathName, GameObject* o);
  GameObject* Resolve(const std::string& name) const;
  void RunFixups();

 private:
  Scene& scene_;
  std::string file_;
  const BuildContext* enclosing_;
  std::multimap<std::string, GameObject*> names_;
  std::vector<std::function<void()>> fixups_;
};

// Reads a scene file (and the files it includes) into the scene, strictly.
// Throws DataError naming the file, the place and what was expected; on a
// throw the scene holds nothing of the file.
void LoadSceneFile(Scene& scene, const std::filesystem::path& file);

// A new, live copy of a template (not yet activated).
GameObject* BuildFromTemplate(Scene& scene, const Template& t);

}  // namespace eng
