#pragma once

#include <string>
#include <string_view>

namespace eng {

// A key or gamepad button pressed, by SDL's name for it: key names such as
// "Escape", "Return" or "Up", gamepad button names such as "a" or "dpup".
struct KeyPress {
  std::string name;
  bool pad = false;
};

// What a key or button does in the game.
enum class Control { None, Confirm, Up, Down, Left, Right, Pause, Fullscreen };

Control ControlOf(const KeyPress& key);
// A flap key flaps the hero while no button on screen can take the focus.
bool Flaps(const KeyPress& key);
// Whether the game answers to this key or button at all.
bool IsKnownKey(const KeyPress& key);
// "Escape, P, ..." for messages about a name that is none of them.
std::string KnownKeyNames(bool pad);

}  // namespace eng
