#include "app/PlatformDialogs.h"

#include <iostream>

#include "engine/Backend.h"

namespace eng {

void PlatformDialogs::Open(const NativeDialog& dialog) {
  if (!askNow_) {
    open_ = dialog;
    return;
  }
  const std::vector<NativeDialog::Button> buttons = dialog.Buttons();
  std::vector<std::string> labels;
  for (const auto& b : buttons) labels.push_back(b.label);
  const int chosen = askNow_(dialog.title(), dialog.message(), labels);
  if (chosen == kDialogAnsweredLater) {
    open_ = dialog;
    return;
  }
  // A box that could not be shown, or was dismissed, answers nothing.
  if (chosen >= 0 && chosen < static_cast<int>(buttons.size()) && buttons[chosen].action)
    buttons[chosen].action();
}

void PlatformDialogs::Answer(const std::string& label) {
  if (!open_) return;
  for (const auto& b : open_->Buttons()) {
    if (b.label != label) continue;
    // Closed before the action runs, so that the action may open another.
    open_.reset();
    if (b.action) b.action();
    return;
  }
  std::cerr << "orvane: the open dialog has no button '" << label << "'\n";
}

}  // namespace eng
