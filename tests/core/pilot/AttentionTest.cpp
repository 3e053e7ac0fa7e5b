// The human pilot's lapses of attention.
#include <gtest/gtest.h>

#include "core/pilot/Attention.h"
#include "engine/Random.h"

namespace Orvane::pilot {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLapsesPerSecond = 0.05f;
constexpr float kLapseSeconds = 0.2f;

// The share of decisions made while the mind is away, one decision after
// each wait of `waitFrames`, over ten thousand seconds of play.
double LateShare(int waitFrames) {
  eng::Random chance(42);
  Attention attention(kLapsesPerSecond, kLapseSeconds);
  int decisions = 0, late = 0;
  for (int frame = 0; frame < 600000; ++frame) {
    const double now = frame * static_cast<double>(kFrame);
    attention.Step(chance, now, kFrame);
    if (frame % waitFrames != 0) continue;
    ++decisions;
    late += attention.Away(now) ? 1 : 0;
  }
  return static_cast<double>(late) / decisions;
}

// A lapse is a moment: the mind is away for its length at the rate given, so
// a decision is late about one time in a hundred here, whether it comes in a
// quick rhythm of taps or ends a second-long fall; a lapse that waited for
// the next decision would make those after long waits five times likelier.
TEST(Attention, ADecisionIsNoLikelierLateAfterALongWait) {
  const double expected = kLapsesPerSecond * kLapseSeconds;
  for (const int waitFrames : {6, 60}) {
    const double share = LateShare(waitFrames);
    EXPECT_NEAR(share, expected, expected / 3) << "decisions " << waitFrames << " frames apart";
  }
}

TEST(Attention, ALapseLastsItsLengthAndThenTheMindIsBack) {
  eng::Random chance(7);
  Attention attention(60.0f, kLapseSeconds);  // a lapse begins in the first frame
  attention.Step(chance, 1.0, kFrame);
  EXPECT_TRUE(attention.Away(1.0));
  EXPECT_TRUE(attention.Away(1.0 + kLapseSeconds - 0.01));
  EXPECT_FALSE(attention.Away(1.0 + kLapseSeconds + 0.01));
  Attention never(0.0f, kLapseSeconds);
  for (int frame = 0; frame < 600; ++frame) never.Step(chance, frame * kFrame, kFrame);
  EXPECT_FALSE(never.Away(5.0));
}

}  // namespace
}  // namespace Orvane::pilot
