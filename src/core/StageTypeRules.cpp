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
           [](eng::GameObject& boss) {
             if (auto* phoenix = boss.GetComponent<PhoenixScript>())
               phoenix->phoenixState = PhoenixState::EXIT_INIT;
           },
       .status =
           [](const eng::GameObject& boss) {
             const auto* phoenix = boss.GetComponent<PhoenixScript>();
             if (!phoenix) return BossStatus{};
             return BossStatus{NameOf(phoenix->phoenixState), phoenix->AttacksDone()};
           }},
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
           [](eng::GameObject& boss) {
             if (auto* chimera = boss.GetComponent<ChimeraScript>())
               chimera->phoenixState = ChimeraState::EXIT_INIT;
           },
       .status =
           [](const eng::GameObject& boss) {
             const auto* chimera = boss.GetComponent<ChimeraScript>();
             return chimera ? BossStatus{NameOf(chimera->phoenixState), chimera->AttacksDone()}
                            : BossStatus{};
           }},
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
       .status = [](const eng::GameObject& boss) {
         const MedusaScript& medusa = *boss.GetComponent<MedusaScript>();
         return BossStatus{NameOf(medusa.state), medusa.AttacksDone()};
       }},
      {.type = T::ARGUS,
       .hasPet = true,
       .showsProgressBar = true,
       .openNext = &GM::SpawnArgus,
       .leftoverTag = tags::kArgus,
       .leftoverIsOneBoss = true,
       .bossTemplate = &GM::argusPrefab,
       .bossTemplateField = "argusPrefab",
       .bossCount = &GM::argusLasersToSpawn,
       .orderExit =
           [](eng::GameObject& boss) {
             if (auto* argus = boss.GetComponent<ArgusManagerScript>())
               argus->argusState = ArgusState::MAIN_ATTACK_STATE_CLEANUP;
           },
       .status =
           [](const eng::GameObject& boss) {
             const auto* argus = boss.GetComponent<ArgusManagerScript>();
             return argus ? BossStatus{NameOf(argus->argusState), argus->LasersSpawned()}
                          : BossStatus{};
           }},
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
           [](eng::GameObject& boss) {
             if (auto* dragon = boss.GetComponent<DragonManagerScript>())
               dragon->state = DragonState::EXIT_INIT;
           },
       .status =
           [](const eng::GameObject& boss) {
             const auto* dragon = boss.GetComponent<DragonManagerScript>();
             if (!dragon) return BossStatus{};
             return BossStatus{NameOf(dragon->state), dragon->AttacksDone()};
           }},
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
  static_assert([] {
    for (size_t i = 0; i < table.size(); ++i)
      if (static_cast<size_t>(table[i].type) != i) return false;
    return table.size() == static_cast<size_t>(T::MAX_NUM_STAGE_TYPES);
  }(), "one row per stage type, in the order of StageType");
  return table;
}

const StageTypeRules& RulesOf(GameManagerTypes::StageType type) {
  return AllStageTypeRules()[static_cast<size_t>(type)];
}

}  // namespace Orvane
