#pragma once

#include <string>

namespace eng {

// Names a failure that may come back at every attempt, such as a save that
// keeps failing: a message goes to stderr the first time, and again only
// once its wording changes. A success in between does not count as a change,
// so two instances that take turns failing cannot flood the log.
class RepeatedFailure {
 public:
  void Report(const std::string& message);

 private:
  std::string last_;
};

}  // namespace eng
