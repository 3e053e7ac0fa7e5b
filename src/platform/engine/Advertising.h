#pragma once

#include <functional>

#include "engine/TextTemplate.h"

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
  // What the game would tell the player on a card of its own between these
  // runs: named values such as "levelName" or "best", given before each show.
  // A provider of real advertisements has no use for them.
  virtual void SetCardValues(const TextValues& /*values*/) {}
};

}  // namespace eng
