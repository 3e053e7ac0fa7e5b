#pragma once

#include <functional>

#include "engine/Advertising.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace eng {

class FieldReader;

// No ad network serves this build, so the interstitials are our own: a
// full-screen card from the scene data (the game's art and a line of thanks).
// It is ready a little while after initialising and again after each close;
// while it is up it is the scene's modal, and a tap closes it once it has
// been on screen for a moment. The component sits on an object that stays
// shown; its card is hidden until an interstitial is shown.
class HouseInterstitial : public Component, public Advertising {
 public:
  static constexpr const char* kTypeName = "HouseInterstitial";

  Ref<GameObject> card;
  // Shown with the card once a tap may close it.
  Ref<GameObject> closeHint;
  // Seconds of game time from initialising, or from a close, to ready.
  float loadSeconds = 2.0f;
  // Seconds the card stays up before a tap may close it.
  float minimumShowSeconds = 1.0f;

  void SetDebugLogging(bool on) override { debugLogging_ = on; }
  void Initialize() override;
  bool IsInterstitialReady() const override;
  void ShowInterstitial(std::function<void()> onClosed) override;
  bool Showing() const { return showing_; }

  void Update() override;
  void Reflect(FieldReader& fields) override;

 private:
  void Close();
  void Log(const char* what) const;

  bool debugLogging_ = true;
  bool initialized_ = false;
  bool showing_ = false;
  double readyAt_ = 0;
  double shownAt_ = 0;
  std::function<void()> onClosed_;
};

}  // namespace eng
