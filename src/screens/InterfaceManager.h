#pragma once

#include <cstdint>
#include <string>


#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/NativeDialog.h"
#include "engine/ReportLine.h"
#include "engine/Routine.h"
#include "engine/Ui.h"
#include "presentation/ImageArrayScript.h"
#include "screens/SettingsSwitches.h"

namespace Orvane {

class GameManager;

// The game-over panel and its buttons: play again, home, the pet button, the
// settings button with its switches (sound effects, music, reduce flashing),
// credits, leaderboards and a debug reset. It sits on the interface's root
// object (tag "InterfaceManager"), which must be active when the scene starts
// so that Start has run before the run manager first calls ShowGameOver; the
// first HideGameOver deactivates it.
class InterfaceManager : public eng::Component {
 public:
  static constexpr const char* kTypeName = "InterfaceManager";

  eng::Ref<eng::GameObject> gameObjectGameOver;
  eng::Ref<eng::UiButton> buttonSettings;  // hidden while the switches show
  eng::Ref<eng::GameObject> soundButtonsArea;
  // Each switch's object carries an ImageArrayScript: frame 0 on, frame 1 off.
  eng::Ref<eng::UiButton> buttonSoundFX;
  eng::Ref<eng::UiButton> buttonMusic;
  // The "reduce flashing" switch beside them: frame 0 the usual death flash,
  // frame 1 the gentle one.
  eng::Ref<eng::UiButton> buttonReduceFlashing;
  eng::Ref<eng::UiImage> imageDarken;
  eng::Ref<eng::UiText> textGameOverHeader;
  eng::Ref<eng::GameObject> scorePanel;   // after ENDLESS runs
  eng::Ref<eng::GameObject> arcadePanel;  // after ARCADE runs
  eng::Ref<eng::UiText> textArcadeStage;
  eng::Ref<eng::UiText> textScore;
  eng::Ref<eng::UiText> textBest;
  float flashDuration = 0.5f;  // seconds between two colours of a new best
  eng::Ref<eng::UiText> textPetButton;                   // while no pet is chosen
  eng::Ref<eng::UiImage> imagePetButton;                 // while a pet is chosen
  eng::Ref<ImageArrayScript> imageArrayScriptPetButton;  // frame k - 1 shows pet k
  eng::Ref<eng::GameObject> petHighlight;  // the run just ended unlocked a pet
  eng::Ref<eng::UiButton> button_DEBUGreset;
  eng::Ref<eng::UiText> textCredits;
  eng::Ref<eng::UiText> textPetHelp;
  eng::Ref<eng::UiText> textGameVersion;
  // The game's page in the app store; nothing opens while it is empty.
  std::string storePageUrl;
  // Interstitial pacing: ended runs and finished levels since the last
  // interstitial closed, and when it closed (or when the player last started
  // from the start screen), in seconds of game time.
  int32_t numGamesPlayedSinceLastAd = 0;
  float lastAdShowedTime = 0;

  // Called by the run manager when a run has ended.
  void ShowGameOver();

  void ButtonPressed_PlayAgain();
  void ButtonPressed_Home();
  void ButtonPressed_Pet();
  void ButtonPressed_Settings();
  void ButtonPressed_SoundFX();
  void ButtonPressed_Music();
  void ButtonPressed_ReduceFlashing();
  void ButtonPressed_Credits();
  void ButtonPressed_Leaderboards();
  void ButtonPressed_DEBUG_Reset();
  void GotoGamePageInStore();
  void HideGameOver();

  // Interstitials and the rating prompt (InterfaceManagerAds.cpp).
  // True when the pacing allowed one, whether or not one was ready.
  bool CheckForShowingInterstitial();
  void InterstitialClosed();
  void CheckForRatingPrompt();
  void MNDRateYes();
  void MNDRateLater();
  void MNDRateNo();
  // The pacing as the automation report shows it, added to `line`.
  void WriteAdsReport(eng::ReportObject line) const;

  void Start() override;
  void Reflect(eng::FieldReader& fields) override;
  void Methods(eng::MethodTable& table) override;

 private:
  void RefreshSoundButtons();
  void ShowSelectedPet(int pet);
  eng::Routine FlashNewBest();
  void SetScoreColor(const eng::Color& color);
  void BuildRateDialog();
  void AnswerRating(int32_t ratedState);

  eng::Ref<GameManager> gameManager;
  // soundFXButtonImages, musicButtonImages and the flashing switch's.
  SwitchPictures switchPictures;
  eng::RoutineHandle flashRoutine;
  eng::NativeDialog rateDialog;
  bool showedRateDialogThisRun = false;  // never cleared within a launch
  int32_t adsShown = 0;                  // interstitials shown this launch
};

}  // namespace Orvane
