#pragma once

#include <cstdint>

namespace eng {

// Turns wall-clock time into a whole number of fixed game frames, so the game
// runs at the same speed on any display rate, with or without vsync. Time lost
// to a stall beyond the backlog limit is dropped rather than caught up.
class FramePacer {
 public:
  explicit FramePacer(double gameFramesPerSecond = 60.0, double maxBacklogSeconds = 0.25);

  // Also used after the window was restored, so the hidden time is not owed.
  void Start(double nowSeconds);
  // Game frames to run now; they count as run once returned.
  int FramesDue(double nowSeconds);
  // How long the loop may sleep when vsync isn't pacing it.
  double SecondsUntilNextFrame(double nowSeconds) const;

 private:
  int64_t WholeFramesIn(int64_t units) const;
  void AddBackUnsnapped();

  // Time is kept in units chosen so that both a nanosecond and a game frame are
  // whole numbers of them; nothing is rounded, so hours of play cannot drift.
  int64_t unitsPerNanosecond_;
  int64_t unitsPerFrame_;
  int64_t maxBacklogFrames_;
  int64_t stallNanoseconds_;
  int64_t snapToleranceUnits_;

  int64_t lastNanoseconds_ = 0;
  int64_t pendingUnits_ = 0;
  int64_t unsnappedUnits_ = 0;
};

}  // namespace eng
