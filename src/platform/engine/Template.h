#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace eng {

// An object template from the scene data. Each copy is built afresh from the
// description, so references inside the template always point into the copy.
struct Template {
  std::string name;
  std::string file;        // the data file it came from, for messages
  std::string where;       // its place in that file
  nlohmann::json description;
  Vec3 position;           // the template's own placement
  float rotation = 0;
};

}  // namespace eng
