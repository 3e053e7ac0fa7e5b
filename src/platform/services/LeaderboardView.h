#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/FieldReader.h"
#include "engine/Handle.h"
#include "engine/Ui.h"
#include "services/LocalGameServices.h"

namespace eng {

class Scene;

// The leaderboards of our own game services: both boards with the player's
// best, drawn over the game until a tap closes it. While it is up it is the
// scene's modal, so the game below sees no taps and its buttons stay still.
class LeaderboardView : public Component {
 public:
  static constexpr const char* kTypeName = "LeaderboardView";

  Ref<UiText> textHighScores;
  Ref<UiText> textHighStageArcade;

  // Opens the scene's view, shown or hidden; false when the scene has none.
  static bool OpenIn(Scene& scene, const LeaderboardBests& bests);
  void Open(const LeaderboardBests& bests);
  void Close();

  // Every frame while open: a tap after the frame it opened in closes it.
  void Update() override;
  // Hidden by anyone else, it still gives the taps back.
  void OnDisable() override;
  void Reflect(FieldReader& fields) override;

 private:
  uint64_t openedOnFrame_ = 0;
};

}  // namespace eng
