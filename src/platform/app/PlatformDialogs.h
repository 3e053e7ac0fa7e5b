#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/NativeDialog.h"

namespace eng {

// The native dialogs of one launch. With a window, the platform's message box
// asks the player at once and the chosen answer's action runs right after it
// closes; a page's dialog stays up beside the game until the player's answer
// comes back through Answer. Without a window, a dialog stays open until the
// input script answers it.
class PlatformDialogs final : public DialogHost {
 public:
  // Puts a message box up and returns the index of the chosen button, -1, or
  // kDialogAnsweredLater.
  using AskNow = std::function<int(const std::string& title, const std::string& message,
                                   const std::vector<std::string>& labels)>;

  // Without `askNow` every dialog waits for Answer.
  explicit PlatformDialogs(AskNow askNow = {}) : askNow_(std::move(askNow)) {}

  void Open(const NativeDialog& dialog) override;
  // Picks the open dialog's button with this label and runs its action. With
  // no dialog open nothing happens; a label the dialog lacks leaves it open.
  void Answer(const std::string& label);
  bool HasOpenDialog() const { return open_.has_value(); }

 private:
  AskNow askNow_;
  std::optional<NativeDialog> open_;
};

}  // namespace eng
