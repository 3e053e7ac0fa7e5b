#include "engine/ButtonFocus.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

namespace eng {

namespace {

bool IsUnder(const GameObject& object, const GameObject& ancestor) {
  for (const GameObject* o = object.parent(); o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

bool Focusable(const Scene& scene, const UiButton& b) {
  return b.focusable && b.interactable && b.IsActiveAndEnabled() &&
         !b.gameObject().removalPending() && scene.InputReaches(b.gameObject());
}

std::vector<const UiButton*> FocusableButtons(const Scene& scene) {
  std::vector<const UiButton*> buttons;
  for (const auto& o : scene.objects())
    if (const UiButton* b = o->GetComponent<UiButton>(); b && Focusable(scene, *b))
      buttons.push_back(b);
  return buttons;
}

bool IsDirection(Control c) {
  return c == Control::Up || c == Control::Down || c == Control::Left || c == Control::Right;
}

}  // namespace

void ButtonFocus::TakeKeys(const Scene& scene, const std::vector<KeyPress>& keys, int& taps,
                           std::vector<Control>& left) {
  DropLost(scene);
  if (keys.empty()) return;
  // The buttons within reach change only when one is pressed.
  std::vector<const UiButton*> buttons = FocusableButtons(scene);
  for (const KeyPress& key : keys) {
    const Control control = ControlOf(key);
    if (buttons.empty() || !(IsDirection(control) || control == Control::Confirm)) {
      if (Flaps(key)) taps += 1;
      if (control != Control::None) left.push_back(control);
      continue;
    }
    TakeKey(scene, control, buttons);
    if (control == Control::Confirm) {
      DropLost(scene);
      buttons = FocusableButtons(scene);
    }
  }
}

void ButtonFocus::TakeKey(const Scene& scene, Control control,
                          const std::vector<const UiButton*>& buttons) {
  const UiButton* from = Reachable(scene);
  if (!from) {
    from = BackNear(buttons);
    if (!from) from = buttons.front();
    FocusOn(*from);
  }
  // A key that only brings the focus into sight does not move it yet;
  // Confirm presses at once.
  const bool wasShown = shown_;
  shown_ = true;
  if (control == Control::Confirm)
    from->Click();
  else if (wasShown)
    Move(control, *from, buttons);
}

void ButtonFocus::Move(Control direction, const UiButton& from,
                       const std::vector<const UiButton*>& buttons) {
  // Screen y grows downwards.
  const Vec2 towards = direction == Control::Up     ? Vec2{0, -1}
                       : direction == Control::Down ? Vec2{0, 1}
                       : direction == Control::Left ? Vec2{-1, 0}
                                                    : Vec2{1, 0};
  const Vec2 here = ScreenBoxOf(from).center;
  // Buttons within 45 degrees of the direction come first; among them, one
  // straight ahead wins over a nearer one off to the side.
  const UiButton* best = nullptr;
  bool bestAside = false;
  float bestScore = 0;
  for (const UiButton* b : buttons) {
    const Vec2 d = ScreenBoxOf(*b).center - here;
    const float along = d.x * towards.x + d.y * towards.y;
    if (along < 1) continue;
    const float across = std::abs(d.x * towards.y - d.y * towards.x);
    const bool aside = across > along;
    const float score = along + 2 * across;
    if (!best || (aside == bestAside ? score < bestScore : bestAside)) {
      best = b;
      bestAside = aside;
      bestScore = score;
    }
  }
  if (best) FocusOn(*best);
}

// Where the focus comes back to after its button went while its screen
// stayed: the nearest button of that screen; null when there is none.
const UiButton* ButtonFocus::BackNear(const std::vector<const UiButton*>& buttons) const {
  const GameObject* screen = wasUnder_.Get();
  if (!screen) return nullptr;
  const UiButton* nearest = nullptr;
  float nearestDistance = 0;
  for (const UiButton* b : buttons) {
    if (!IsUnder(b->gameObject(), *screen)) continue;
    const Vec2 d = ScreenBoxOf(*b).center - wasAt_;
    const float distance = d.x * d.x + d.y * d.y;
    if (!nearest || distance < nearestDistance) {
      nearest = b;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void ButtonFocus::FocusOn(const UiButton& button) {
  button_ = &button;
  wasAt_ = ScreenBoxOf(button).center;
}

void ButtonFocus::DropLost(const Scene& scene) {
  if (Reachable(scene)) return;
  shown_ = false;
  const UiButton* b = button_.Get();
  if (!b) return;
  // A button that went while its screen stays hands the focus to its
  // neighbours; a screen that went takes the focus with it.
  const GameObject* screen = b->gameObject().parent();
  wasUnder_ = screen && screen->activeInHierarchy() ? screen : nullptr;
  button_ = nullptr;
}

const UiButton* ButtonFocus::Reachable(const Scene& scene) const {
  const UiButton* b = button_.Get();
  return b && Focusable(scene, *b) ? b : nullptr;
}

}  // namespace eng
