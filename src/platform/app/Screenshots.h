#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/Backend.h"
#include "engine/DrawList.h"
#include "engine/Scene.h"

namespace eng {

// The --screenshot requests of a run, by frame.
class Screenshots {
 public:
  explicit Screenshots(const std::vector<ScreenshotRequest>& requests);

  // Saves the pictures due at `frame`; false with the reason when one cannot
  // be written.
  bool TakeDue(uint64_t frame, const Scene& scene, Backend& backend, DrawList& picture,
               std::string& error);
  // After the run: false, naming the first, if a requested frame never came.
  bool AllTaken(uint64_t lastFrame, std::string& error) const;

 private:
  std::map<uint64_t, std::vector<std::string>> files_;
};

}  // namespace eng
