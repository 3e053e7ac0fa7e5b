/*
 * Plays the user's part for the fakes: closing an interstitial and pressing a dialog's button.
 */
#include "testkit/Fakes.h"

#include <utility>

namespace Orvane::testkit {

void FakeAds::ShowInterstitial(std::function<void()> closed) {
  ++shown;
  onClosed = std::move(closed);
}

void FakeAds::Close() {
  // The callback is taken out before it runs, so a second Close does nothing, and a callback that
  // shows another interstitial keeps the new one's callback.
  if (auto closed = std::exchange(onClosed, nullptr)) closed();
}

void RecordingDialogs::Answer(const std::string& label) {
  for (const auto& b : opened.back().Buttons())
    if (b.label == label) b.action();
}

}  // namespace Orvane::testkit
