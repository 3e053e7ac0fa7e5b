#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Advertising.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/TextTemplate.h"
#include "engine/Ui.h"

namespace eng {

class FieldReader;

// No ad network serves this build, so the interstitials are our own: a
// full-screen card from the scene data, in the game's art, that tells the
// player something worth a pause: what comes next (when the game names a
// level) or how he has done so far. It is ready a little while after
// initialising and again after each close; while it is up it is the scene's
// modal, and a tap closes it once it has been on screen for a moment. The
// component sits on an object that stays shown; its card is hidden until an
// interstitial is shown.
class HouseInterstitial : public Component, public Advertising {
 public:
  static constexpr const char* kTypeName = "HouseInterstitial";

  Ref<GameObject> card;
  // Shown with the card once a tap may close it.
  Ref<GameObject> closeHint;
  // Of these two parts of the card, the first shows when the game's values
  // name a level ("levelName"), the second otherwise.
  Ref<GameObject> levelCard;
  Ref<GameObject> statsCard;
  // Texts whose scene text names values, as "{best}"; they are filled in
  // from the game's latest values each time the card shows.
  std::vector<Ref<UiText>> filledTexts;
  // Seconds of game time from initialising, or from a close, to ready.
  float loadSeconds = 2.0f;
  // Seconds the card stays up before a tap may close it.
  float minimumShowSeconds = 1.0f;

  void SetDebugLogging(bool on) override { debugLogging_ = on; }
  void Initialize() override;
  bool IsInterstitialReady() const override;
  void ShowInterstitial(std::function<void()> onClosed) override;
  void SetCardValues(const TextValues& values) override { values_ = values; }
  bool Showing() const { return showing_; }

  void Update() override;
  void Reflect(FieldReader& fields) override;

 private:
  void Close();
  void FillCard();
  void Log(const char* what) const;

  bool debugLogging_ = true;
  bool initialized_ = false;
  bool showing_ = false;
  double readyAt_ = 0;
  double shownAt_ = 0;
  std::function<void()> onClosed_;
  TextValues values_;
  // The scene texts of filledTexts, as they were before the first filling.
  std::vector<std::string> patterns_;
};

}  // namespace eng
