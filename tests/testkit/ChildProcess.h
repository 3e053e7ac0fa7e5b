#pragma once

#include <string>
#include <vector>

namespace eng::testkit {

struct ChildResult {
  int exitCode = -1;  // -1 when the child did not exit by itself
  std::string out;
  std::string err;
};

// Runs `program` with `args`, waits for it (killing it after `timeoutSeconds`)
// and returns its exit code and what it wrote.
ChildResult RunChild(const std::string& program, const std::vector<std::string>& args,
                     int timeoutSeconds = 120);

}  // namespace eng::testkit
