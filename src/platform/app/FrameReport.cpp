#include "app/FrameReport.h"

#include <cerrno>
#include <cstring>
#include <map>

namespace eng {

namespace {

nlohmann::json TagCounts(const Scene& scene) {
  std::map<std::string, int> counts;
  for (const auto& o : scene.objects())
    if (o->activeInHierarchy() && !o->removalPending() && o->tag() != "Untagged") ++counts[o->tag()];
  return nlohmann::json(counts);
}

}  // namespace

bool FrameReport::Open(const std::string& fileName, std::string& error) {
  if (fileName.empty()) return true;
  fileName_ = fileName;
  file_.reset(std::fopen(fileName.c_str(), "w"));
  if (!file_) return Failed(error);
  return true;
}

bool FrameReport::Write(uint64_t frame, Scene& scene, const LeaderboardBests& bests,
                        const GameHooks& hooks, std::string& error) {
  if (!file_) return true;
  nlohmann::json line = {{"frame", frame}, {"time", scene.Now()}, {"tags", TagCounts(scene)}};
  line["leaderboards"] = {{"HighScores", bests.highScores}, {"HighStageArcade", bests.highStageArcade}};
  if (hooks.reportFrame) hooks.reportFrame(scene, line);
  const std::string text = line.dump() + "\n";
  if (std::fwrite(text.data(), 1, text.size(), file_.get()) != text.size()) return Failed(error);
  return true;
}

bool FrameReport::Close(std::string& error) {
  if (!file_) return true;
  if (std::fflush(file_.get()) != 0) return Failed(error);
  if (std::fclose(file_.release()) != 0) return Failed(error);
  return true;
}

bool FrameReport::Failed(std::string& error) {
  error = "cannot write the report file " + fileName_ + ": " + std::strerror(errno);
  file_.reset();
  return false;
}

}  // namespace eng
