/*
 * Groups the requested files by frame in an ordered map, saves those due as each frame comes by,
 * and checks at the end that the run got far enough.
 */
#include "app/Screenshots.h"

#include "app/App.h"

namespace eng {

Screenshots::Screenshots(const std::vector<ScreenshotRequest>& requests) {
  for (const ScreenshotRequest& shot : requests) files_[shot.frame].push_back(shot.file);
}

bool Screenshots::TakeDue(uint64_t frame, const Scene& scene, Backend& backend, DrawList& picture,
                          std::string& error) {
  auto it = files_.find(frame);
  if (it == files_.end()) return true;
  // Built once for all files of the frame, and not at all for a frame without requests.
  BuildDrawList(scene, picture);
  for (const std::string& file : it->second) {
    std::string why;
    if (!backend.SaveScreenshot(picture, file, why)) {
      error = "screenshot of frame " + std::to_string(frame) + ": " + why;
      return false;
    }
  }
  return true;
}

bool Screenshots::AllTaken(uint64_t lastFrame, std::string& error) const {
  if (files_.empty() || files_.rbegin()->first <= lastFrame) return true;
  // With requests at 50, 120 and 200 and a last frame of 100, the latest key 200 shows a miss and
  // upper_bound finds 120.
  const auto missed = files_.upper_bound(lastFrame);
  error = "the run ended at frame " + std::to_string(lastFrame) + ", before the screenshot " +
          missed->second.front() + " of frame " + std::to_string(missed->first);
  return false;
}

}  // namespace eng
