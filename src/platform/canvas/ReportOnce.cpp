/*
 * Remembers each distinct message for the life of the process; one lock covers both the lookup and
 * the print.
 */
#include "canvas/ReportOnce.h"

#include <cstdio>
#include <mutex>
#include <unordered_set>

namespace eng {

void ReportOnce(const std::string& message) {
  static std::mutex guard;
  static std::unordered_set<std::string> reported;
  const std::lock_guard lock(guard);
  if (reported.insert(message).second) std::fprintf(stderr, "%s\n", message.c_str());
}

}  // namespace eng
