/*
 * Names each submit result with a string literal, so the returned view stays valid.
 */
#include "engine/GameServices.h"

namespace eng {

std::string_view NameOf(SubmitResult result) {
  switch (result) {
    case SubmitResult::NotLoggedIn: return "NotLoggedIn";
    case SubmitResult::Success: return "Success";
    case SubmitResult::AchievementSubmitFailed: return "AchievementSubmitFailed";
    case SubmitResult::AchievementAlreadySubmitted: return "AchievementAlreadySubmitted";
    case SubmitResult::ScoreSubmitFailed: return "ScoreSubmitFailed";
  }
  // Reached only by values outside the enumerators, such as a cast integer.
  return "?";
}

}  // namespace eng
