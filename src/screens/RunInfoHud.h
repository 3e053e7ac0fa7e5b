#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"

namespace Orvane {

class GameManager;

// Tells the player where he stands during a run: in ENDLESS the best score
// beside the score, once there is one; in ARCADE the level's number and name.
// It only reads the run manager, a frame at a time.
class RunInfoHud : public eng::Component {
 public:
  static constexpr const char* kTypeName = "RunInfoHud";

  eng::Ref<eng::UiText> textBest;
  eng::Ref<eng::UiText> textLevel;
  // The texts, with {best}, {level} (counted from 1) and {name} filled in.
  std::string bestText = "best {best}";
  std::string levelText = "level {level}: {name}";

  void Start() override;
  void Update() override;
  void Reflect(eng::FieldReader& fields) override;

 private:
  void ShowBest(const GameManager& gm);
  void ShowLevel(const GameManager& gm);

  eng::Ref<GameManager> gameManager_;
  // The level being flown. The record moves on to the next level as soon as
  // the last stage is passed, while the boss may still be on screen.
  int32_t levelFlown_ = -1;
};

}  // namespace Orvane
