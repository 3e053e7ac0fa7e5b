#include "engine/FramePacer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace eng {
namespace {

constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;
// An interval spans two timestamps, so stamps up to half a millisecond off the
// refresh give intervals up to a whole millisecond off.
constexpr int64_t kSnapToleranceNanoseconds = 1'000'000;

int64_t ToNanoseconds(double seconds) { return std::llround(seconds * 1e9); }

}  // namespace

FramePacer::FramePacer(double gameFramesPerSecond, double maxBacklogSeconds) {
  assert(gameFramesPerSecond > 0.0 && maxBacklogSeconds > 0.0);
  // Rates are taken to a thousandth of a frame per second, enough for 59.94.
  const int64_t framesPerThousandSeconds = std::llround(gameFramesPerSecond * 1000.0);
  const int64_t nanosecondsPerThousandSeconds = kNanosecondsPerSecond * 1000;
  const int64_t common = std::gcd(framesPerThousandSeconds, nanosecondsPerThousandSeconds);
  unitsPerNanosecond_ = framesPerThousandSeconds / common;
  unitsPerFrame_ = nanosecondsPerThousandSeconds / common;
  maxBacklogFrames_ =
      std::max<int64_t>(1, static_cast<int64_t>(std::floor(maxBacklogSeconds * gameFramesPerSecond + 1e-9)));
  stallNanoseconds_ = ToNanoseconds(maxBacklogSeconds + 2.0 / gameFramesPerSecond);
  snapToleranceUnits_ = kSnapToleranceNanoseconds * unitsPerNanosecond_;
}

void FramePacer::Start(double nowSeconds) {
  lastNanoseconds_ = ToNanoseconds(nowSeconds);
  // A quarter frame in, refreshes at 60 and 120 Hz land well away from a frame
  // edge, so jitter cannot move a frame from one refresh to its neighbour.
  pendingUnits_ = unitsPerFrame_ / 4;
  unsnappedUnits_ = 0;
}

int FramePacer::FramesDue(double nowSeconds) {
  const int64_t now = ToNanoseconds(nowSeconds);
  const int64_t elapsed = std::max<int64_t>(0, now - lastNanoseconds_);
  lastNanoseconds_ = now;

  if (elapsed > stallNanoseconds_) {
    // Far past the backlog limit: keep only where inside a frame we are.
    const int64_t phase = (elapsed % unitsPerFrame_) * unitsPerNanosecond_ % unitsPerFrame_;
    const int64_t kept = ((pendingUnits_ + phase) % unitsPerFrame_ + unitsPerFrame_) % unitsPerFrame_;
    pendingUnits_ = maxBacklogFrames_ * unitsPerFrame_ + kept;
    unsnappedUnits_ = 0;
  } else {
    int64_t gained = elapsed * unitsPerNanosecond_;
    // Vsync timestamps wobble by a fraction of a millisecond around the true
    // refresh. Taken literally, that wobble flips frames between neighbouring
    // refreshes (0, 2, 0, 2 instead of 1, 1, 1, 1) whenever the accumulated
    // time sits near a frame edge. So an interval this close to whole game
    // frames counts as exactly that many. What was shaved off is kept aside:
    // it is added back at once when no frame would run although the wall clock
    // says one is due (so a loop that sleeps until the next frame never wakes
    // to nothing), and otherwise only after the frames are taken, once it
    // outgrows the wobble, as it does on a display slightly off 60 Hz.
    const int64_t wholeFrames = (gained + unitsPerFrame_ / 2) / unitsPerFrame_;
    const int64_t offBy = gained - wholeFrames * unitsPerFrame_;
    if (wholeFrames >= 1 && std::llabs(offBy) <= snapToleranceUnits_) {
      unsnappedUnits_ += offBy;
      gained -= offBy;
    }
    pendingUnits_ += gained;
    if (WholeFramesIn(pendingUnits_) == 0 && WholeFramesIn(pendingUnits_ + unsnappedUnits_) > 0) {
      AddBackUnsnapped();
    }
    if (pendingUnits_ >= (maxBacklogFrames_ + 1) * unitsPerFrame_) {
      pendingUnits_ = maxBacklogFrames_ * unitsPerFrame_ + pendingUnits_ % unitsPerFrame_;
    }
  }

  const int64_t frames = WholeFramesIn(pendingUnits_);
  pendingUnits_ -= frames * unitsPerFrame_;
  if (std::llabs(unsnappedUnits_) > snapToleranceUnits_) AddBackUnsnapped();
  return static_cast<int>(frames);
}

int64_t FramePacer::WholeFramesIn(int64_t units) const { return units > 0 ? units / unitsPerFrame_ : 0; }

void FramePacer::AddBackUnsnapped() {
  pendingUnits_ += unsnappedUnits_;
  unsnappedUnits_ = 0;
}

double FramePacer::SecondsUntilNextFrame(double nowSeconds) const {
  const int64_t missingUnits = unitsPerFrame_ - pendingUnits_ - unsnappedUnits_;
  const int64_t untilNextFrame = (missingUnits + unitsPerNanosecond_ - 1) / unitsPerNanosecond_;
  const int64_t sinceLastCall = std::max<int64_t>(0, ToNanoseconds(nowSeconds) - lastNanoseconds_);
  return static_cast<double>(std::max<int64_t>(0, untilNextFrame - sinceLastCall)) / 1e9;
}

}  // namespace eng
