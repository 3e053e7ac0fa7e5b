#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "engine/ReportLine.h"
#include "engine/Scene.h"
#include "services/LocalGameServices.h"

namespace eng {

// The --report file: one JSON object per game frame with the frame, the game
// time, the active objects per tag, the leaderboard bests and the game's own
// fields. Every write is checked, so a full disk stops the run instead of
// leaving a short report behind. Its buffers are kept from frame to frame.
class FrameReport {
 public:
  // Without a file name the report is off and every call succeeds.
  bool Open(const std::string& fileName, std::string& error);
  bool Write(uint64_t frame, Scene& scene, const LeaderboardBests& bests, const GameHooks& hooks,
             std::string& error);
  // Flushes what is buffered; the last chance for a write to fail.
  bool Close(std::string& error);

 private:
  struct TagCount {
    std::string_view tag;
    int count;
  };
  void WriteTagCounts(const Scene& scene, ReportObject tags);
  bool Failed(std::string& error);

  std::string fileName_;
  ReportLine line_;
  std::string text_;
  std::vector<TagCount> tagCounts_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, &std::fclose};
};

}  // namespace eng
