#pragma once

#include <vector>

#include "engine/FramePacer.h"

namespace eng {

// Decides how many game frames a window's loop runs per present. By default
// it sleeps until the next game frame is due, so the window presents at most
// once per game frame. Only when the renderer offers vsync and its presents
// are then measured to wait for the display does it let vsync pace the loop,
// presenting every refresh (the same drawing when no game frame is due); if
// they stop waiting, sleeping takes over for the rest of the run.
class WindowPacing {
 public:
  // `vsyncOffered`: the renderer says its presents wait for the display. A
  // software renderer's say-so is not enough: SDL's claims vsync and never waits.
  explicit WindowPacing(bool vsyncOffered);

  int WaitForGameFrames(bool minimised);
  // How long one present took, on the wall clock and in the CPU time of the
  // whole process meanwhile: a renderer drawing on the CPU in threads of its
  // own (Mesa's llvmpipe) keeps the presenting thread waiting, but not idle.
  void PresentTook(double wallSeconds, double cpuSeconds);
  // After the window was restored: the time it spent minimised is not owed.
  void Restart();
  bool vsyncPaces() const { return vsyncPaces_; }

  static double Now();
  // The process's CPU time, all threads, or a negative number where the
  // system cannot tell.
  static double ProcessCpuSeconds();

 private:
  static void SleepUntil(double deadline);

  FramePacer pacer_;
  bool started_ = false;
  bool mayTrustVsync_;
  bool vsyncPaces_ = false;
  std::vector<double> waits_;  // how long recent presents waited beyond their work
};

}  // namespace eng
