#include "sdl/WindowPacing.h"

#include <SDL.h>

#include <algorithm>

namespace eng {
namespace {

constexpr Uint32 kMinimisedNapMs = 50;
// About two seconds of refreshes: long enough that a few slow frames (a scene
// loading) stay outliers, short enough that a display without real vsync is
// noticed before anyone feels it.
constexpr std::size_t kRefreshSample = 120;

// A steady vsync has its middle 80% of intervals within half a refresh of each
// other, at a rate some display has (20 to 400 Hz).
bool LooksLikeVsync(std::vector<double> intervals) {
  std::sort(intervals.begin(), intervals.end());
  const double low = intervals[intervals.size() / 10];
  const double median = intervals[intervals.size() / 2];
  const double high = intervals[intervals.size() * 9 / 10];
  return median >= 1.0 / 400 && median <= 1.0 / 20 && high - low <= 0.5 * median;
}

}  // namespace

WindowPacing::WindowPacing(bool vsyncPacesPresents) : vsyncPaces_(vsyncPacesPresents) {
  refreshIntervals_.reserve(kRefreshSample);
}

int WindowPacing::WaitForGameFrames(bool minimised) {
  if (minimised) {
    SDL_Delay(kMinimisedNapMs);
    return 0;
  }
  double now = Now();
  if (!started_) {
    pacer_.Start(now);
    started_ = true;
  } else if (vsyncPaces_) {
    WatchRefresh(now - lastWait_);
  }
  lastWait_ = now;
  if (vsyncPaces_) return pacer_.FramesDue(now);
  for (;;) {
    const int due = pacer_.FramesDue(now);
    if (due > 0) return due;
    SleepUntil(now + pacer_.SecondsUntilNextFrame(now));
    now = Now();
  }
}

void WindowPacing::Restart() {
  started_ = false;
  refreshIntervals_.clear();
}

// Some drivers accept vsync and then ignore it (virtual displays, remote
// desktops, a compositor that stops blocking). Once that shows, sleeping takes
// over for the rest of the run rather than flipping back and forth.
void WindowPacing::WatchRefresh(double interval) {
  refreshIntervals_.push_back(interval);
  if (refreshIntervals_.size() < kRefreshSample) return;
  vsyncPaces_ = LooksLikeVsync(refreshIntervals_);
  refreshIntervals_.clear();
}

double WindowPacing::Now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// SDL_Delay may oversleep by a millisecond or so, so it sleeps to about a
// millisecond before the deadline and a short yielding wait does the rest.
void WindowPacing::SleepUntil(double deadline) {
  const double coarse = deadline - Now() - 0.001;
  if (coarse > 0) SDL_Delay(static_cast<Uint32>(coarse * 1000 + 0.5));
  while (Now() < deadline) SDL_Delay(0);
}

}  // namespace eng
