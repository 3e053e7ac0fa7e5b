#include "core/GameManager.h"
#include "hero/OrvanePet.h"
#include "presentation/SpriteArrayScript.h"

namespace Orvane {

// Pet t + 1 unlocks at the number of obstacles a first pass through the
// ENDLESS table has passed when its stage of type t ends (the last such stage
// when there are several); pillars and gods have no pet.
void GameManager::DerivePetThresholds() {
  int32_t sum = 0;
  for (const StageStruct& s : stages) {
    sum += s.numObjectsToSpawn;
    if (!RulesOf(s.type).hasPet) continue;
    const auto pet = static_cast<size_t>(s.type);
    if (pet < pets.size()) pets[pet].score = sum;
  }
}

// Thresholds need not rise along the list: the highest pet reached counts.
int32_t GameManager::GetNumPetsUnlocked(int32_t score) const {
  for (size_t i = pets.size(); i > 0; --i)
    if (pets[i - 1].score <= score) return static_cast<int32_t>(i);
  return 0;
}

void GameManager::SetOrvanePet(int32_t pet) {
  const bool known = pet >= 1 && pet <= static_cast<int32_t>(pets.size());
  orvanePet->gameObject().SetActive(known);
  if (!known) return;
  const UnlockablePetsStruct& chosen = pets[static_cast<size_t>(pet - 1)];
  std::vector<eng::Sprite>& frames = petSpriteArray->spriteArray;
  if (frames.size() < 2) frames.resize(2);
  frames[0] = chosen.frames[0];
  frames[1] = chosen.frames[1];
  petSpriteArray->SetSpriteIndex(pet);
}

}  // namespace Orvane
