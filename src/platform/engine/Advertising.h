#pragma once

#include <functional>

namespace eng {

// Full-screen advertisements between runs, as the game asks for them. Who
// serves them, and how they load, is the provider's business.
class Advertising {
 public:
  virtual ~Advertising() = default;

  virtual void SetDebugLogging(bool on) = 0;
  // Starts loading the first interstitial; nothing is ready before this.
  virtual void Initialize() = 0;
  virtual bool IsInterstitialReady() const = 0;
  // Shows the ready interstitial; `onClosed` runs on the main thread once the
  // player has closed it. Does nothing when none is ready.
  virtual void ShowInterstitial(std::function<void()> onClosed) = 0;
};

}  // namespace eng
