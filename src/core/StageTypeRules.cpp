#include "core/StageTypeRules.h"

#include <array>

#include "core/GameManager.h"
#include "core/Tags.h"
#include "enemies/argus/ArgusManagerScript.h"
#include "enemies/chimera/ChimeraScript.h"
#include "enemies/dragon/DragonManagerScript.h"
#include "enemies/medusa/MedusaScript.h"
#include "enemies/phoenix/PhoenixScript.h"

namespace Orvane {

namespace {

// A boss is told to leave by a write to its state field, and reports that
// state with the attacks it has begun. An object with the boss's tag but not
// its script is passed over.
template <class Boss, auto stateField, auto leavingState>
void OrderExit(eng::GameObject& boss) {
  if (Boss* b = boss.GetComponent<Boss>()) b->*stateField = leavingState;
}

template <class Boss, auto stateField, auto attacksBegun>
BossStatus StatusOf(const eng::GameObject& boss) {
  const Boss* b = boss.GetComponent<Boss>();
  return b ? BossStatus{NameOf(b->*stateField), (b->*attacksBegun)()} : BossStatus{};
}

}  // namespace

std::span<const StageTypeRules> AllStageTypeRules() {
  using T = StageTypeRules::StageType;
  using GM = GameManager;
  static constexpr std::array<StageTypeRules, 8> table{{
      {.type = T::HARPYS,
       .hasPet = true,
       .showsProgressBar = true,
       .step = &GM::StepHarpySpawns,
       .leftoverTag = tags::kHarpy},
      {.type = T::PHOENIX,
       .hasPet = true,
       .showsProgressBar = true,
       .openNext = &GM::SpawnPhoenix,
       .leftoverTag = tags::kPhoenix,
       .leftoverIsOneBoss = true,
       .bossTemplate = &GM::phoenixPrefab,
       .bossTemplateField = "phoenixPrefab",
       .bossCount = &GM::phoenixFireballsToSpawn,
       .orderExit =
           &OrderExit<PhoenixScript, &PhoenixScript::phoenixState, PhoenixState::EXIT_INIT>,
       .status =
           &StatusOf<PhoenixScript, &PhoenixScript::phoenixState, &PhoenixScript::AttacksDone>},
      // The special attack's swipes count as obstacles of the stage too.
      {.type = T::CHIMERA,
       .countExtra = ChimeraScript::numSpecialSwipes,
       .hasPet = true,
       .showsProgressBar = true,
       .openNext = &GM::SpawnChimera,
       .leftoverTag = tags::kChimera,
       .leftoverIsOneBoss = true,
       .bossTemplate = &GM::chimeraPrefab,
       .bossTemplateField = "chimeraPrefab",
       .bossCount = &GM::chimeraNumAttacks,
       .orderExit =
           &OrderExit<ChimeraScript, &ChimeraScript::phoenixState, ChimeraState::EXIT_INIT>,
       .status =
           &StatusOf<ChimeraScript, &ChimeraScript::phoenixState, &ChimeraScript::AttacksDone>},
      // Her final charge is one obstacle more; she leaves by herself.
      {.type = T::MEDUSA,
       .countExtra = 1,
       .hasPet = true,
       .showsProgressBar = true,
       .openNext = &GM::SpawnMedusa,
       .leftoverTag = tags::kMedusa,
       .leftoverIsOneBoss = true,
       .bossTemplate = &GM::medusaPrefab,
       .bossTemplateField = "medusaPrefab",
       .bossCount = &GM::medusaFireballsToSpawn,
       .status = &StatusOf<MedusaScript, &MedusaScript::state, &MedusaScript::AttacksDone>},
      {.type = T::ARGUS,
       .hasPet = true,
       .showsProgressBar = true,
       .openNext = &GM::SpawnArgus,
       .leftoverTag = tags::kArgus,
       .leftoverIsOneBoss = true,
       .bossTemplate = &GM::argusPrefab,
       .bossTemplateField = "argusPrefab",
       .bossCount = &GM::argusLasersToSpawn,
       .orderExit = &OrderExit<ArgusManagerScript, &ArgusManagerScript::argusState,
                               ArgusState::MAIN_ATTACK_STATE_CLEANUP>,
       .status = &StatusOf<ArgusManagerScript, &ArgusManagerScript::argusState,
                           &ArgusManagerScript::LasersSpawned>},
      // Each attack of the dragon is three fireballs, in the table and in
      // its growth.
      {.type = T::DRAGON,
       .countFactor = 3,
       .growthFactor = 3,
       .hasPet = true,
       .showsProgressBar = true,
       .openNext = &GM::SpawnDragon,
       .leftoverTag = tags::kDragonManager,
       .leftoverIsOneBoss = true,
       .bossTemplate = &GM::dragonPrefab,
       .bossTemplateField = "dragonPrefab",
       .bossCount = &GM::dragonFireballsToSpawn,
       .orderExit =
           &OrderExit<DragonManagerScript, &DragonManagerScript::state, DragonState::EXIT_INIT>,
       .status = &StatusOf<DragonManagerScript, &DragonManagerScript::state,
                           &DragonManagerScript::AttacksDone>},
      // The first pillar of a run or level comes at once; after a stage
      // change the spawn timer has been set to now.
      {.type = T::PILLARS,
       .openFirst = &GM::SpawnPillar,
       .step = &GM::StepPillarSpawns,
       .leftoverTag = tags::kPillarParent},
      {.type = T::GODS,
       .openFirst = &GM::SetUpGods,
       .openNext = &GM::OpenGodsStageAfterAnother,
       .leftoverTag = tags::kLightning},
  }};
  static_assert(
      [] {
        for (size_t i = 0; i < table.size(); ++i)
          if (static_cast<size_t>(table[i].type) != i) return false;
        return table.size() == static_cast<size_t>(T::MAX_NUM_STAGE_TYPES);
      }(),
      "one row per stage type, in the order of StageType");
  return table;
}

const StageTypeRules& RulesOf(GameManagerTypes::StageType type) {
  return AllStageTypeRules()[static_cast<size_t>(type)];
}

}  // namespace Orvane
