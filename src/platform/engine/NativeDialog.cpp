/*
 * Gathers the buttons that were set and passes the dialog to the host.
 */
#include "engine/NativeDialog.h"

#include "engine/Scene.h"

namespace eng {

std::vector<NativeDialog::Button> NativeDialog::Buttons() const {
  std::vector<Button> buttons;
  // Unset buttons leave no gap: affirmative plus negative gives two entries.
  for (const std::optional<Button>* b : {&affirmative_, &neutral_, &negative_})
    if (b->has_value()) buttons.push_back(**b);
  return buttons;
}

void NativeDialog::Show(const Scene& scene) const {
  if (DialogHost* host = scene.services().dialogs) host->Open(*this);
}

}  // namespace eng
