#include "persistence/SaveGame.h"

#include <array>
#include <string>
#include <utility>

#include "core/GameManager.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"

namespace Orvane {

namespace {

// The keys under which saves are found again by every later version: never
// change them.
const std::string kMarkerKey = "orvane.saveMarker";
const std::array<std::pair<std::string, int32_t SaveData::*>, 11> kFieldKeys{{
    {"orvane.numGamesPlayed", &SaveData::numGamesPlayed},
    {"orvane.bestScore", &SaveData::bestScore},
    {"orvane.musicOn", &SaveData::musicOn},
    {"orvane.soundFXOn", &SaveData::soundFXOn},
    {"orvane.ratedGameState", &SaveData::ratedGameState},
    {"orvane.ratedGameDayOfYear", &SaveData::ratedGameDayOfYear},
    {"orvane.selectedPet", &SaveData::selectedPet},
    {"orvane.arcadeStage", &SaveData::arcadeStage},
    {"orvane.endlessUnlocked", &SaveData::endlessUnlocked},
    {"orvane.arcadeDeaths", &SaveData::arcadeDeaths},
    // Saves from before this switch existed load with it off.
    {"orvane.reduceFlashing", &SaveData::reduceFlashing},
}};

}  // namespace

int32_t TodayOf(const eng::Scene& scene) {
  const auto& today = scene.services().utcDayOfYear;
  return today ? today() : 1;
}

void SaveGame::OnCreate() {
  if (Instance && Instance != this)
    scene().Remove(&gameObject());
  else
    Instance = this;
  gameManager = gameObject().GetComponent<GameManager>();
}

SaveGame::~SaveGame() {
  if (Instance == this) Instance = nullptr;
}

eng::PreferenceStore* SaveGame::Store() const { return scene().services().prefs; }

// A machine without a store behaves as one whose store is empty.
void SaveGame::Load() {
  GameManager& gm = *gameManager;
  eng::PreferenceStore* store = Store();
  if (store && store->HasKey(kMarkerKey)) savedMarker = store->GetInt(kMarkerKey, 0);
  if (savedMarker != 1 || !store) {
    gm.justInstalled = true;
    return;
  }
  for (const auto& [key, field] : kFieldKeys) {
    if (store->HasKey(key))
      gm.saveData.*field = store->GetInt(key, gm.saveData.*field);
    else if (field == &SaveData::endlessUnlocked)
      // Saves from before ENDLESS could be locked play the first-run
      // cut-scene once more.
      gm.justInstalled = true;
  }
}

void SaveGame::Save() {
  savedMarker = 1;
  eng::PreferenceStore* store = Store();
  if (!store) return;
  store->SetInt(kMarkerKey, savedMarker);
  for (const auto& [key, field] : kFieldKeys) store->SetInt(key, gameManager->saveData.*field);
  // The game goes on with the record in memory; the next save tries again.
  std::string error;
  if (!store->Flush(error)) saveFailure_.Report("orvane: cannot save progress: " + error);
}

std::string SaveGame::RepairNotice() const {
  const eng::PreferenceStore* store = Store();
  if (!store || store->LoadProblem().empty()) return "";
  std::string notice = "Your saved progress was damaged and has been repaired.";
  if (!store->DamagedCopy().empty())
    notice += " A copy of the damaged file is kept as\n" + store->DamagedCopy().string();
  return notice;
}

void SaveGame::ResetProgress() {
  if (eng::PreferenceStore* store = Store()) store->DeleteAll();
  gameManager->saveData.ResetToDefaults(TodayOf(scene()));
}

}  // namespace Orvane
