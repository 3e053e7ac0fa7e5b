/*
 * Writes a message to stderr unless it equals the one before.
 */
#include "engine/RepeatedFailure.h"

#include <iostream>

namespace eng {

void RepeatedFailure::Report(const std::string& message) {
  if (message == last_) return;
  last_ = message;
  std::cerr << message << "\n";
}

}  // namespace eng
