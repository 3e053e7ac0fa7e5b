/*
 * Puts the progress record in memory back to its defaults; storing it is left to the caller.
 */
#include "persistence/SaveData.h"

namespace Orvane {

void SaveData::ResetToDefaults(int32_t today) {
  *this = SaveData{};
  ratedGameDayOfYear = today;
}

}  // namespace Orvane
