#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GodsAttackType.h"
#include "engine/EventList.h"
#include "engine/FieldReader.h"
#include "engine/Sprite.h"

namespace Orvane {

// The run manager's own types. GameManager derives from this record so that
// everyone writes them as GameManager::GameState and so on; they sit in their
// own header to keep GameManager.h about what the run manager does.
struct GameManagerTypes {
  enum class GameMode : int32_t { ARCADE = 0, ENDLESS = 1, MAX_NUM_GAME_MODES = 2 };

  enum class GameState : int32_t {
    PRE_GAME_INIT = 0,
    WAIT_FOR_FIRST_INPUT = 1,
    DOING_ARCADE_FIRST_CUT_SCENE = 2,
    DOING_ARCADE_FIRST_CUT_SCENE_CLEANUP = 3,
    ORVANE_LEAVES_TOWER_INIT = 4,
    ORVANE_LEAVES_TOWER_RUN = 5,
    ORVANE_LEAVES_TOWER_CLEANUP = 6,
    WAIT_FOR_FLAP_INIT = 7,
    WAIT_FOR_FLAP = 8,
    PLAYING = 9,
    NEXT_ARCADE_STAGE_INIT = 10,
    NEXT_ARCADE_STAGE_RUN = 11,
    NEXT_ARCADE_STAGE_CLEANUP = 12,
    NEXT_ARCADE_STAGE_SUMMARY_INIT = 13,
    NEXT_ARCADE_STAGE_SUMMARY_RUN = 14,
    NEXT_ARCADE_STAGE_SUMMARY_CLEANUP = 15,
    ARCADE_MODE_COMPLETE_INIT = 16,
    ARCADE_MODE_COMPLETE_RUN = 17,
    ARCADE_MODE_COMPLETE_CLEANUP = 18,
    DYING_INIT = 19,
    DYING_RUN = 20,
    DYING_CLEANUP = 21,
    PET_UNLOCKED = 22,
    GAME_OVER = 23,
  };

  // Values 0 to 5 double as pet indexes: the pet of stage type t is pets[t].
  enum class StageType : int32_t {
    HARPYS = 0,
    PHOENIX = 1,
    CHIMERA = 2,
    MEDUSA = 3,
    ARGUS = 4,
    DRAGON = 5,
    PILLARS = 6,
    GODS = 7,
    MAX_NUM_STAGE_TYPES = 8,
  };

  // One stage: what comes, and how many obstacles the hero must pass.
  struct StageStruct {
    std::string name;
    StageType type = StageType::PILLARS;
    // Which gods attack an ARCADE gods stage plays; ignored otherwise.
    GodsAttackType godsAttackType = GodsAttackType::NONE;
    int32_t numObjectsToSpawn = 0;
    eng::EventList stageStartCallback;
    void Reflect(eng::FieldReader& f);
  };

  // One ARCADE level: its stages, played in order, and what the player is
  // told of it (the HUD shows its name; the card between levels, its tip).
  struct StageArrayClass {
    std::vector<StageStruct> stageStructs;
    std::string name;
    std::string tip;
    void Reflect(eng::FieldReader& f);
  };

  // One companion pet: the best score that unlocks it and its two frames.
  struct UnlockablePetsStruct {
    int32_t score = 0;
    std::vector<eng::Sprite> frames;
    void Reflect(eng::FieldReader& f);
  };
};

// The name an enumeration member has in the scene data and in reports.
template <class E>
std::string_view NameOf(E value) {
  for (const auto& [name, member] : eng::EnumNames<E>::entries)
    if (member == value) return name;
  return "?";
}

}  // namespace Orvane

template <>
struct eng::EnumNames<Orvane::GameManagerTypes::GameMode> {
  using M = Orvane::GameManagerTypes::GameMode;
  static constexpr std::array<std::pair<std::string_view, M>, 2> entries{
      {{"ARCADE", M::ARCADE}, {"ENDLESS", M::ENDLESS}}};
};

template <>
struct eng::EnumNames<Orvane::GameManagerTypes::StageType> {
  using M = Orvane::GameManagerTypes::StageType;
  static constexpr std::array<std::pair<std::string_view, M>, 8> entries{
      {{"HARPYS", M::HARPYS},
       {"PHOENIX", M::PHOENIX},
       {"CHIMERA", M::CHIMERA},
       {"MEDUSA", M::MEDUSA},
       {"ARGUS", M::ARGUS},
       {"DRAGON", M::DRAGON},
       {"PILLARS", M::PILLARS},
       {"GODS", M::GODS}}};
};

template <>
struct eng::EnumNames<Orvane::GameManagerTypes::GameState> {
  using M = Orvane::GameManagerTypes::GameState;
  static constexpr std::array<std::pair<std::string_view, M>, 24> entries{
      {{"PRE_GAME_INIT", M::PRE_GAME_INIT},
       {"WAIT_FOR_FIRST_INPUT", M::WAIT_FOR_FIRST_INPUT},
       {"DOING_ARCADE_FIRST_CUT_SCENE", M::DOING_ARCADE_FIRST_CUT_SCENE},
       {"DOING_ARCADE_FIRST_CUT_SCENE_CLEANUP", M::DOING_ARCADE_FIRST_CUT_SCENE_CLEANUP},
       {"ORVANE_LEAVES_TOWER_INIT", M::ORVANE_LEAVES_TOWER_INIT},
       {"ORVANE_LEAVES_TOWER_RUN", M::ORVANE_LEAVES_TOWER_RUN},
       {"ORVANE_LEAVES_TOWER_CLEANUP", M::ORVANE_LEAVES_TOWER_CLEANUP},
       {"WAIT_FOR_FLAP_INIT", M::WAIT_FOR_FLAP_INIT},
       {"WAIT_FOR_FLAP", M::WAIT_FOR_FLAP},
       {"PLAYING", M::PLAYING},
       {"NEXT_ARCADE_STAGE_INIT", M::NEXT_ARCADE_STAGE_INIT},
       {"NEXT_ARCADE_STAGE_RUN", M::NEXT_ARCADE_STAGE_RUN},
       {"NEXT_ARCADE_STAGE_CLEANUP", M::NEXT_ARCADE_STAGE_CLEANUP},
       {"NEXT_ARCADE_STAGE_SUMMARY_INIT", M::NEXT_ARCADE_STAGE_SUMMARY_INIT},
       {"NEXT_ARCADE_STAGE_SUMMARY_RUN", M::NEXT_ARCADE_STAGE_SUMMARY_RUN},
       {"NEXT_ARCADE_STAGE_SUMMARY_CLEANUP", M::NEXT_ARCADE_STAGE_SUMMARY_CLEANUP},
       {"ARCADE_MODE_COMPLETE_INIT", M::ARCADE_MODE_COMPLETE_INIT},
       {"ARCADE_MODE_COMPLETE_RUN", M::ARCADE_MODE_COMPLETE_RUN},
       {"ARCADE_MODE_COMPLETE_CLEANUP", M::ARCADE_MODE_COMPLETE_CLEANUP},
       {"DYING_INIT", M::DYING_INIT},
       {"DYING_RUN", M::DYING_RUN},
       {"DYING_CLEANUP", M::DYING_CLEANUP},
       {"PET_UNLOCKED", M::PET_UNLOCKED},
       {"GAME_OVER", M::GAME_OVER}}};
};
