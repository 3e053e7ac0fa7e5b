#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/TempFolder.h"
#include "persistence/GameConfig.h"
#include "engine/Advertising.h"
#include "engine/NativeDialog.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "screens/InterfaceManager.h"

namespace Orvane::adstest {

// An advertising provider whose readiness the test decides; it keeps the
// close callback until the test closes the interstitial.
class FakeAds : public eng::Component, public eng::Advertising {
 public:
  bool ready = true;
  bool debugLogging = true;
  bool initialized = false;
  int shown = 0;
  std::function<void()> onClosed;

  void SetDebugLogging(bool on) override { debugLogging = on; }
  void Initialize() override { initialized = true; }
  bool IsInterstitialReady() const override { return ready; }
  void ShowInterstitial(std::function<void()> closed) override;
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

// The interface with its game-over panel, the run manager (creation step
// only, as in the other screen tests) with its progress saver and remote
// configuration, a sound manager without clips and the fake provider. Today
// is `today`; store pages opened land in `openedUrls`.
class AdsTestScene {
 public:
  AdsTestScene();

  eng::testkit::TempFolder folder;
  eng::PreferenceStore prefs;
  RecordingDialogs dialogs;
  int32_t today = 200;
  std::vector<std::string> openedUrls;
  eng::Scene scene;
  GameManager* manager = nullptr;
  GameConfig* config = nullptr;
  InterfaceManager* ui = nullptr;
  FakeAds* ads = nullptr;

  void Step(int frames = 1);
  // Steps until the game clock has passed `seconds`.
  void RunPast(double seconds);
  // A run in `mode` ended with `score`: the panel shows.
  void EndRun(GameManager::GameMode mode, int32_t score);
  // The record as it was stored.
  SaveData Stored();

 private:
  eng::SceneServices Services();
};

}  // namespace Orvane::adstest
