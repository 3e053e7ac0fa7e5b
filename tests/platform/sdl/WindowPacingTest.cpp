// When the window lets vsync pace it: only once its presents were seen to
// wait for the display, never on the renderer's word alone.
#include <gtest/gtest.h>

#include <ctime>
#include <thread>

#include "sdl/WindowPacing.h"

namespace eng {
namespace {

// Two seconds of presents at 60 Hz, each taking `wall` seconds of which `cpu` were work.
void Presents(WindowPacing& pacing, double wall, double cpu, int count = 120) {
  for (int i = 0; i < count; ++i) pacing.PresentTook(wall, cpu);
}

TEST(WindowPacing, SleepsWhenVsyncIsNotOfferedHoweverLongPresentsWait) {
  WindowPacing pacing(/*vsyncOffered=*/false);
  Presents(pacing, 0.015, 0.001, 360);
  EXPECT_FALSE(pacing.vsyncPaces());
}

TEST(WindowPacing, PresentsBusyDrawingAreNotWaitingForTheDisplay) {
  WindowPacing pacing(/*vsyncOffered=*/true);
  Presents(pacing, 0.008, 0.0079, 360);
  EXPECT_FALSE(pacing.vsyncPaces());
}

// A present that waits for a renderer's own drawing threads (llvmpipe) must
// see their work as the present's CPU time, not as waiting for the display.
TEST(WindowPacing, CountsTheCpuTimeOfOtherThreads) {
  const double before = WindowPacing::ProcessCpuSeconds();
  ASSERT_GE(before, 0);
  std::thread drawing([] {
    timespec start{}, now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    do {
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    } while ((now.tv_sec - start.tv_sec) + (now.tv_nsec - start.tv_nsec) / 1e9 < 0.02);
  });
  drawing.join();
  EXPECT_GE(WindowPacing::ProcessCpuSeconds() - before, 0.02);
}

TEST(WindowPacing, TrustsVsyncOnceMeasuredAndSleepsForGoodWhenItStopsWaiting) {
  WindowPacing pacing(/*vsyncOffered=*/true);
  Presents(pacing, 0.015, 0.001, 119);
  EXPECT_FALSE(pacing.vsyncPaces()) << "decided before a whole sample";
  Presents(pacing, 0.015, 0.001, 1);
  EXPECT_TRUE(pacing.vsyncPaces());

  Presents(pacing, 0.0005, 0.0004);
  EXPECT_FALSE(pacing.vsyncPaces());
  Presents(pacing, 0.015, 0.001, 360);
  EXPECT_FALSE(pacing.vsyncPaces()) << "a driver that stopped waiting once is not trusted again";
}

}  // namespace
}  // namespace eng
