#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GodsAttackType.h"
#include "engine/Component.h"
#include "engine/FieldReader.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

namespace Orvane {

class GameManager;

// Sequences the lightning of a gods stage: walks an attack table entry by
// entry, throwing at most one bolt per frame through the run manager, which
// owns the bolt template and the spawn heights. The run manager prepares an
// attack with Initialize and enables the component; it disables itself when
// the table is spent or the hero has died.
class GodsManager : public eng::Component {
 public:
  static constexpr const char* kTypeName = "GodsManager";

  using GodsAttackType = Orvane::GodsAttackType;

  // Where each bolt of an entry starts.
  enum class AttackMethod : int32_t {
    STRAIGHT_ACROSS = 0,
    AT_PLAYER = 1,
    RANDOM = 2,
    AT_PLAYER_AND_RANDOM = 3,
    MAX_NUM_ATTACK_METHODS = 4,
  };

  // One entry of an attack table.
  struct SpawnStruct {
    // Pause after the entry becomes current before its first bolt may fly.
    float delayBeforeStart = 0;
    // Start point of STRAIGHT_ACROSS bolts; the other methods ignore it.
    eng::Ref<eng::Transform> startTrans;
    AttackMethod attackMethod = AttackMethod::STRAIGHT_ACROSS;
    float attackSpeed = 0;
    int32_t numShots = 0;
    float minDelayBetweenShots = 0;
    float maxDelayBetweenShots = 0;
    void Reflect(eng::FieldReader& fields);
  };

  // The scene's attack tables; never changed, each attack plays a copy.
  std::vector<SpawnStruct> attackTypeEndless;
  std::vector<SpawnStruct> attackType1;
  std::vector<SpawnStruct> attackType2;
  std::vector<SpawnStruct> attackType3;

  // Starts an attack from a fresh copy of the type's table; a type without a
  // table keeps the copy it had and only restarts the walk.
  void Initialize(GodsAttackType type);
  // Bolts in the type's scene table; 0 for NONE and anything without a table.
  int GetNumberOfShotsForAttackType(GodsAttackType type) const;
  // Spreads `total` bolts evenly over the current copy; the last entry also
  // takes the remainder.
  void SetNumberOfShotsCurrentAttackType(int total);

  GodsAttackType CurrentAttackType() const { return currentAttackType; }
  const std::vector<SpawnStruct>& CurrentAttack() const { return currentAttack; }
  int SpawnIndex() const { return spawnIndex; }

  void Start() override;
  void Update() override;
  void Reflect(eng::FieldReader& fields) override;

 private:
  const std::vector<SpawnStruct>* TableFor(GodsAttackType type) const;
  void Fire(SpawnStruct& entry);

  eng::Ref<GameManager> gameManager;
  GodsAttackType currentAttackType = GodsAttackType::NONE;
  std::vector<SpawnStruct> currentAttack;
  int spawnIndex = 0;
  double lastShotTime = 0;
  double entryStartTime = 0;
  float nextShotDelay = 0;
};

}  // namespace Orvane

template <>
struct eng::EnumNames<Orvane::GodsManager::AttackMethod> {
  using T = Orvane::GodsManager::AttackMethod;
  static constexpr std::array<std::pair<std::string_view, T>, 4> entries{{
      {"STRAIGHT_ACROSS", T::STRAIGHT_ACROSS},
      {"AT_PLAYER", T::AT_PLAYER},
      {"RANDOM", T::RANDOM},
      {"AT_PLAYER_AND_RANDOM", T::AT_PLAYER_AND_RANDOM},
  }};
};
