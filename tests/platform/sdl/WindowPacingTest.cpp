// When the window lets vsync pace it: only once its presents were seen to
// wait for the display, never on the renderer's word alone.
#include <gtest/gtest.h>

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
