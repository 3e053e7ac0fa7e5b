#pragma once

#include <string>
#include <vector>

#include "testkit/ChildProcess.h"
#include "testkit/TempFolder.h"

namespace eng::testkit {

// Runs the built orvane without a window on the demo scene, keeping its saved
// data inside `folder`; `extra` options follow the common ones.
inline ChildResult RunHeadless(const TempFolder& folder, const std::vector<std::string>& extra) {
  std::vector<std::string> args = {"--headless", "--assets", ORVANE_ASSET_DIR, "--scene", "scenes/demo.json",
                                   "--data-dir", (folder.path() / "data").string()};
  args.insert(args.end(), extra.begin(), extra.end());
  return RunChild(ORVANE_BINARY, args);
}

}  // namespace eng::testkit
