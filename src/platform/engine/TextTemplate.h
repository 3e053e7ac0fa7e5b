#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace eng {

// Named values for the texts of the scene, such as {"best", "42"}.
using TextValues = std::map<std::string, std::string, std::less<>>;

// The scene's text with each "{name}" replaced by its value. A name with no
// value stays as written, so a misspelt name shows on screen rather than
// vanishing.
std::string FillIn(std::string_view pattern, const TextValues& values);

}  // namespace eng
