/*
 * Plays a timed list of lightning attacks on a working copy whose shot counts run down as bolts
 * are used up. Initialize fills the copy from a scene table and resets the clocks, after which
 * SetNumberOfShotsCurrentAttackType may spread a new total over it. Update then moves past a spent
 * entry, stops if the run is over, and calls Fire once both the entry's opening delay and the gap
 * since the last bolt have passed.
 */
#include "enemies/GodsManager.h"

#include "core/GameManager.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Orvane {

void GodsManager::SpawnStruct::Reflect(eng::FieldReader& f) {
  f.Duration("delayBeforeStart", delayBeforeStart);
  // Read before the start marker, because the branch below tests the method just read to decide
  // whether the marker is required.
  f.Field("attackMethod", attackMethod);
  // Only bolts sent straight across start from a marker of their own.
  if (attackMethod == AttackMethod::STRAIGHT_ACROSS)
    f.Required("startTrans", startTrans);
  else
    f.Field("startTrans", startTrans);
  f.Field("attackSpeed", attackSpeed);
  f.Field("numShots", numShots);
  f.Duration("minDelayBetweenShots", minDelayBetweenShots);
  f.Duration("maxDelayBetweenShots", maxDelayBetweenShots);
}

const std::vector<GodsManager::SpawnStruct>* GodsManager::TableFor(GodsAttackType type) const {
  switch (type) {
    case GodsAttackType::GODS_TYPE_ENDLESS:
      return &attackTypeEndless;
    case GodsAttackType::GODS_TYPE_1:
      return &attackType1;
    case GodsAttackType::GODS_TYPE_2:
      return &attackType2;
    case GodsAttackType::GODS_TYPE_3:
      return &attackType3;
    default:
      return nullptr;
  }
}

// Replaces the working copy, counts included, so a changed total has to be set after this call.
// With the gap at zero, the first bolt waits only for its entry's own delay.
void GodsManager::Initialize(GodsAttackType type) {
  currentAttackType = type;
  if (const std::vector<SpawnStruct>* table = TableFor(type)) currentAttack = *table;
  spawnIndex = 0;
  lastShotTime = Now();
  entryStartTime = Now();
  nextShotDelay = 0;
}

int GodsManager::GetNumberOfShotsForAttackType(GodsAttackType type) const {
  const std::vector<SpawnStruct>* table = TableFor(type);
  if (!table) return 0;
  int total = 0;
  for (const SpawnStruct& entry : *table) total += entry.numShots;
  return total;
}

void GodsManager::SetNumberOfShotsCurrentAttackType(int total) {
  if (currentAttack.empty()) return;
  const int entries = static_cast<int>(currentAttack.size());
  // Integer division leaves a remainder: 11 bolts over 3 entries give 3 each, and the last entry
  // takes 3 + 2 = 5. With fewer bolts than entries, all but the last get 0 and are skipped.
  const int each = total / entries;
  for (SpawnStruct& entry : currentAttack) entry.numShots = each;
  currentAttack.back().numShots += total - entries * each;
}

void GodsManager::Start() {
  gameManager = scene().FindWithTag(tags::kGameManager)->GetComponent<GameManager>();
}

void GodsManager::Update() {
  const int entries = static_cast<int>(currentAttack.size());
  // An attack without entries has nothing to throw.
  if (spawnIndex >= entries) {
    SetEnabled(false);
    return;
  }
  // A spent entry hands over to the next one; a count below zero is spent too,
  // or its entry would throw for ever.
  if (currentAttack[spawnIndex].numShots <= 0) {
    spawnIndex += 1;
    entryStartTime = Now();
    if (spawnIndex >= entries) {
      SetEnabled(false);
      return;
    }
  }
  if (gameManager->gameOver) {
    SetEnabled(false);
    return;
  }
  SpawnStruct& entry = currentAttack[spawnIndex];
  // Both waits run side by side, so the longer one decides; the gap drawn for the previous entry's
  // last bolt still counts here. The comparison is strict: an entry that became current in this
  // frame has waited 0 seconds and cannot fire yet, even with a delay of 0. An entry with no bolts
  // is therefore skipped on the next frame instead of throwing one.
  if (!(Now() - entryStartTime > entry.delayBeforeStart)) return;
  if (!(Now() - lastShotTime > nextShotDelay)) return;
  Fire(entry);
}

void GodsManager::Fire(SpawnStruct& entry) {
  lastShotTime = Now();
  nextShotDelay = scene().random().Range(entry.minDelayBetweenShots, entry.maxDelayBetweenShots);
  entry.numShots -= 1;
  switch (entry.attackMethod) {
    case AttackMethod::STRAIGHT_ACROSS:
      gameManager->SpawnLightningFromPos(entry.startTrans->position(), entry.attackSpeed);
      break;
    case AttackMethod::AT_PLAYER:
      gameManager->SpawnLightningAtPlayer(entry.attackSpeed);
      break;
    case AttackMethod::RANDOM:
      gameManager->SpawnLightningRandom(entry.attackSpeed);
      break;
    case AttackMethod::AT_PLAYER_AND_RANDOM:
      gameManager->SpawnLightningRandomAndAtPlayer(entry.attackSpeed);
      break;
    case AttackMethod::MAX_NUM_ATTACK_METHODS:
      // Not a method: the bolt is used up without being thrown.
      break;
  }
}

void GodsManager::Reflect(eng::FieldReader& f) {
  f.Field("attackTypeEndless", attackTypeEndless);
  f.Field("attackType1", attackType1);
  f.Field("attackType2", attackType2);
  f.Field("attackType3", attackType3);
  f.NeedsTagged<GameManager>(tags::kGameManager);
}

}  // namespace Orvane

