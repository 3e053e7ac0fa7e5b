#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Advertising.h"
#include "engine/Component.h"
#include "engine/NativeDialog.h"

namespace Orvane::testkit {

// An advertising provider whose readiness the test decides; it keeps the
// close callback until the test closes the interstitial.
class FakeAds : public eng::Component, public eng::Advertising {
 public:
  bool ready = true;
  bool debugLogging = true;
  bool initialized = false;
  int shown = 0;
  std::function<void()> onClosed;
  eng::TextValues cardValues;  // the last the game handed over

  void SetDebugLogging(bool on) override { debugLogging = on; }
  void Initialize() override { initialized = true; }
  bool IsInterstitialReady() const override { return ready; }
  void ShowInterstitial(std::function<void()> closed) override;
  void SetCardValues(const eng::TextValues& values) override { cardValues = values; }
  void Close();
};

// Keeps every dialog the game puts up.
class RecordingDialogs : public eng::DialogHost {
 public:
  std::vector<eng::NativeDialog> opened;
  void Open(const eng::NativeDialog& dialog) override { opened.push_back(dialog); }
  // Runs the action of the last dialog's button with this label.
  void Answer(const std::string& label);
};

}  // namespace Orvane::testkit
