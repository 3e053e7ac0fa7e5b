#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/GameTypes.h"

namespace eng {
class GameObject;
struct Template;
}  // namespace eng

namespace Orvane {

class GameManager;

// What a boss shows of itself in the automation report.
struct BossStatus {
  std::string_view state;
  int32_t attacks = 0;
};

// How the run manager treats one type of stage. Every rule that differs by
// stage type is a column here, so a new type is one row of the table in
// StageTypeRules.cpp and one folder for its own code.
struct StageTypeRules {
  using StageType = GameManagerTypes::StageType;
  using Hook = void (GameManager::*)();

  StageType type = StageType::PILLARS;

  // The scene gives a boss stage in attacks, the run counts obstacles: at
  // start every entry becomes count * countFactor + countExtra.
  int32_t countFactor = 1;
  int32_t countExtra = 0;
  // Each pass through the ENDLESS table adds this many times
  // numObstaclesIncreasePerRound to the stage.
  int32_t growthFactor = 1;

  // Pet t + 1 (entry t of the pets) belongs to this type.
  bool hasPet = false;
  // The stage progress bar shows while the stage runs; the first stage of a
  // table never shows it.
  bool showsProgressBar = false;

  // The run manager's own steps, null where the type needs none: opening the
  // stage when it is the first of a run or level (the frame after the first
  // tap), opening it when the stage before it has ended, and every frame of
  // the stage that does not end it.
  Hook openFirst = nullptr;
  Hook openNext = nullptr;
  Hook step = nullptr;

  // What the stage leaves on the field, removed before the next run: every
  // object with the tag, or for a boss the one object its stage made.
  std::string_view leftoverTag = {};
  bool leftoverIsOneBoss = false;

  // Bosses: the template the stage copies (its field name in the scene data,
  // for messages) and the run manager's field that hands the boss its count.
  const eng::Template* GameManager::*bossTemplate = nullptr;
  std::string_view bossTemplateField = {};
  int32_t GameManager::*bossCount = nullptr;
  // Tells the boss to leave when its stage ends; null for a boss who leaves
  // by herself.
  void (*orderExit)(eng::GameObject& boss) = nullptr;
  // The boss's state and the attacks it has begun, for the report.
  BossStatus (*status)(const eng::GameObject& boss) = nullptr;

  bool IsBoss() const { return bossTemplate != nullptr; }
};

const StageTypeRules& RulesOf(GameManagerTypes::StageType type);
// Every row, in the order of StageType.
std::span<const StageTypeRules> AllStageTypeRules();

}  // namespace Orvane
