#pragma once

#include <vector>

#include "engine/FramePacer.h"

namespace eng {

// Decides how many game frames a window's loop runs per present. With working
// vsync the present blocks until the next refresh, so this only counts what
// real time asks for. Without it, or when presents return at a rate no display
// has, it sleeps until the next game frame is due.
class WindowPacing {
 public:
  explicit WindowPacing(bool vsyncPacesPresents);

  int WaitForGameFrames(bool minimised);
  // After the window was restored: the time it spent minimised is not owed.
  void Restart();

 private:
  void WatchRefresh(double interval);
  static double Now();
  static void SleepUntil(double deadline);

  FramePacer pacer_;
  bool started_ = false;
  bool vsyncPaces_;
  double lastWait_ = 0;
  std::vector<double> refreshIntervals_;
};

}  // namespace eng
