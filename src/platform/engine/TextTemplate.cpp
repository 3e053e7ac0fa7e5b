/*
 * Fills named places in a text in one pass from left to right, so braces inside an inserted value
 * are not looked at again.
 */
#include "engine/TextTemplate.h"

namespace eng {

std::string FillIn(std::string_view pattern, const TextValues& values) {
  std::string out;
  size_t at = 0;
  while (at < pattern.size()) {
    const size_t open = pattern.find('{', at);
    const size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
    // With no complete pair left, the rest is copied unchanged below.
    if (close == std::string_view::npos) break;
    out.append(pattern.substr(at, open - at));
    const auto value = values.find(pattern.substr(open + 1, close - open - 1));
    if (value != values.end())
      out.append(value->second);
    else
      out.append(pattern.substr(open, close - open + 1));
    at = close + 1;
  }
  out.append(pattern.substr(at));
  return out;
}

}  // namespace eng
