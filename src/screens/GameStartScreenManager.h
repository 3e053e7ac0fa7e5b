#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"
#include "presentation/ImageArrayScript.h"

namespace Orvane {

class GameManager;

// The start screen: the ARCADE and ENDLESS buttons, the lock over ENDLESS, the
// pet and leaderboard buttons and a help line about what is still locked. A mode button picks
// the mode on the run manager and raises GameStartPressed, which the run
// manager polls while it waits for the first input.
class GameStartScreenManager : public eng::Component {
 public:
  static constexpr const char* kTypeName = "GameStartScreenManager";

  // Set by a mode button; read and cleared by the run manager.
  static inline bool GameStartPressed = false;

  eng::Ref<ImageArrayScript> imageArrayScriptPetButton;  // frame k - 1 shows pet k
  eng::Ref<eng::UiText> textPetButton;                   // while no pet is chosen
  eng::Ref<eng::UiImage> imagePetButton;                 // while a pet is chosen
  eng::Ref<eng::UiImage> imageEndlessLock;
  eng::Ref<eng::UiText> textHelp;
  // The ENDLESS best, shown once there is one, as bestText with {best}.
  eng::Ref<eng::UiText> textBest;
  std::string bestText = "best {best}";
  // Says, the first time the screen shows, that saved progress was repaired.
  eng::Ref<eng::UiText> textRepairNotice;

  // Found again each time the screen is shown.
  eng::Ref<GameManager> gameManager;

  void ButtonPressed_Arcade();
  void ButtonPressed_Endless();
  void ButtonPressed_Pet();
  void ButtonPressed_Leaderboards();

  // Each time the screen is shown; a signed-in player's best stored online
  // may open ENDLESS and pets.
  void OnEnable() override;
  void Update() override;
  void Reflect(eng::FieldReader& fields) override;
  void Methods(eng::MethodTable& table) override;

 private:
  bool EndlessOpen() const;
  void ShowBest();
  void StartGame();
  void ShowHelp(const char* message);
  void ShowSelectedPet(int pet);
  void ShowRepairNoticeOnce();

  bool repairNoticeShown_ = false;
};

}  // namespace Orvane
