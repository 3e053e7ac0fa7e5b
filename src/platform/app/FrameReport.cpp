/*
 * Collects each frame's fields into a reused line, turns that into text and hands it to a stdio
 * stream. The open stream itself is the on switch: while file_ is null, Write and Close return
 * true and do nothing. A failing call goes through Failed, which also drops the stream, so later
 * Write and Close calls succeed silently and the caller has to act on the first false.
 */
#include "app/FrameReport.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace eng {
namespace {

constexpr std::string_view kUntagged = "Untagged";

}  // namespace

bool FrameReport::Open(const std::string& fileName, std::string& error) {
  if (fileName.empty()) return true;
  fileName_ = fileName;
  file_.reset(std::fopen(fileName.c_str(), "w"));
  if (!file_) return Failed(error);
  // A line is some 900 bytes: a large buffer writes many in one call.
  std::setvbuf(file_.get(), nullptr, _IOFBF, 1 << 20);
  return true;
}

bool FrameReport::Write(uint64_t frame, Scene& scene, const LeaderboardBests& bests,
                        const GameHooks& hooks, std::string& error) {
  if (!file_) return true;
  ReportObject fields = line_.Start();
  fields.Set("frame", frame);
  fields.Set("time", scene.Now());
  WriteTagCounts(scene, fields.Object("tags"));
  ReportObject leaderboards = fields.Object("leaderboards");
  leaderboards.Set("HighScores", bests.highScores);
  leaderboards.Set("HighStageArcade", bests.highStageArcade);
  if (hooks.reportFrame) hooks.reportFrame(scene, fields);
  // AppendTo adds to the string, so without the clear each frame would write the earlier ones
  // again.
  text_.clear();
  line_.AppendTo(text_);
  // With the large buffer this mostly copies memory, so a full disk may show up many frames later,
  // or not until Close.
  if (std::fwrite(text_.data(), 1, text_.size(), file_.get()) != text_.size()) return Failed(error);
  return true;
}

// Counted in a list kept from frame to frame: a scene has a dozen or so tags.
void FrameReport::WriteTagCounts(const Scene& scene, ReportObject tags) {
  // The entries hold views of the tags, not copies, so last frame's must go before the scene is
  // walked again.
  tagCounts_.clear();
  for (const auto& o : scene.objects()) {
    const std::string_view tag = o->tag();
    if (!o->activeInHierarchy() || o->removalPending() || tag == kUntagged) continue;
    const auto counted = std::find_if(tagCounts_.begin(), tagCounts_.end(),
                                      [tag](const TagCount& c) { return c.tag == tag; });
    if (counted != tagCounts_.end()) {
      ++counted->count;
    } else {
      tagCounts_.push_back({tag, 1});
    }
  }
  for (const TagCount& c : tagCounts_) tags.Set(c.tag, c.count);
}

bool FrameReport::Close(std::string& error) {
  if (!file_) return true;
  if (std::fflush(file_.get()) != 0) return Failed(error);
  // Released first: fclose ends the stream even when it fails, and the reset in Failed would
  // otherwise close it a second time.
  if (std::fclose(file_.release()) != 0) return Failed(error);
  return true;
}

bool FrameReport::Failed(std::string& error) {
  // The message is built before the reset because closing the stream can change errno.
  error = "cannot write the report file " + fileName_ + ": " + std::strerror(errno);
  file_.reset();
  return false;
}

}  // namespace eng
