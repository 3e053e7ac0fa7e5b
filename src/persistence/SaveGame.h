#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RepeatedFailure.h"

namespace eng {
class PreferenceStore;
class Scene;
}  // namespace eng

namespace Orvane {

class GameManager;

// Copies the run manager's progress record to and from the engine's
// preference store. It sits on the run manager's object; everyone reaches it
// through Instance.
class SaveGame : public eng::Component {
 public:
  static constexpr const char* kTypeName = "SaveGame";

  // The live instance; null when none is.
  static inline SaveGame* Instance = nullptr;

  eng::Ref<GameManager> gameManager;
  // 1 once a save has been made; mirrors the stored marker.
  int32_t savedMarker = 0;

  // Fills the run manager's record from the store and sets its justInstalled
  // when the store holds no complete save.
  void Load();
  // Writes the marker and the whole record, then flushes. A failed flush is
  // reported (once until its reason changes) and the game goes on; the next
  // save tries again.
  void Save();
  // What the start screen tells the player when the saved progress was
  // damaged and had to be repaired as it loaded; empty after a clean load.
  std::string RepairNotice() const;
  // The developer's reset: empties the store and puts the record back to its
  // defaults. Nothing is written until the next Save.
  void ResetProgress();

  void OnCreate() override;
  ~SaveGame() override;

 private:
  eng::PreferenceStore* Store() const;
  eng::RepeatedFailure saveFailure_;
};

// Today as the UTC day of the year (1 to 366); day 1 when the machine does not
// say, as in tests.
int32_t TodayOf(const eng::Scene& scene);

}  // namespace Orvane
