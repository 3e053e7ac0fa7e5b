#pragma once

#include <vector>

#include "engine/Controls.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace eng {

class GameObject;
class Scene;
class UiButton;

// The keyboard and gamepad focus over the buttons a tap could reach: the
// directions move it, Confirm presses the button it is on (the screen's
// first when it is on none yet). It shows from the first such key until the
// next pointer tap, and the first key after its button went only shows
// where it lands.
class ButtonFocus {
 public:
  // Takes the frame's keys in order. What the focus does not take is left:
  // flap keys add to `taps`, and their controls go to `left` for the game.
  void TakeKeys(const Scene& scene, const std::vector<KeyPress>& keys, int& taps,
                std::vector<Control>& left);
  // A pointer tap puts the focus out of sight, where it stays.
  void Hide() { shown_ = false; }
  // Null while the focus is hidden or its button cannot be reached.
  const UiButton* Shown(const Scene& scene) const { return shown_ ? Reachable(scene) : nullptr; }

 private:
  void TakeKey(const Scene& scene, Control control, const std::vector<const UiButton*>& buttons);
  void Move(Control direction, const UiButton& from, const std::vector<const UiButton*>& buttons);
  const UiButton* BackNear(const std::vector<const UiButton*>& buttons) const;
  void FocusOn(const UiButton& button);
  void DropLost(const Scene& scene);
  const UiButton* Reachable(const Scene& scene) const;

  Ref<const UiButton> button_;
  bool shown_ = false;
  // Where the focus was, and the screen it stays on when its button goes (a
  // button that opens others in its place).
  Vec2 wasAt_;
  Ref<const GameObject> wasUnder_;
};

}  // namespace eng
