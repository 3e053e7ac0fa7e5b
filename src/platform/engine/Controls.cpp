/*
 * Answers what a key or gamepad button does from one constant table, which every query searches
 * through RowOf. A new binding is a new row, and the known-name list follows by itself.
 */
#include "engine/Controls.h"

namespace eng {
namespace {

struct KeyRow {
  std::string_view name;
  bool pad;
  Control control;
  // Independent of `control`: W flaps with no control, Up does both, and the pad's dpup moves
  // without flapping.
  bool flaps;
};

// Keys by their place on the keyboard (SDL's scancode names), so W flaps from
// the same spot on every layout.
constexpr KeyRow kKeys[] = {
    {"Space", false, Control::Confirm, true},        {"Return", false, Control::Confirm, true},
    {"Keypad Enter", false, Control::Confirm, true}, {"Up", false, Control::Up, true},
    {"Down", false, Control::Down, false},           {"Left", false, Control::Left, false},
    {"Right", false, Control::Right, false},         {"W", false, Control::None, true},
    {"Escape", false, Control::Pause, false},        {"P", false, Control::Pause, false},
    {"F11", false, Control::Fullscreen, false},      {"a", true, Control::Confirm, true},
    {"start", true, Control::Pause, false},          {"dpup", true, Control::Up, false},
    {"dpdown", true, Control::Down, false},          {"dpleft", true, Control::Left, false},
    {"dpright", true, Control::Right, false},
};

// The device must match as well as the name, so the pad's "a" is never taken for a keyboard key.
// Case counts too.
const KeyRow* RowOf(const KeyPress& key) {
  for (const KeyRow& row : kKeys)
    if (row.pad == key.pad && row.name == key.name) return &row;
  return nullptr;
}

}  // namespace

Control ControlOf(const KeyPress& key) {
  const KeyRow* row = RowOf(key);
  return row ? row->control : Control::None;
}

bool Flaps(const KeyPress& key) {
  const KeyRow* row = RowOf(key);
  return row && row->flaps;
}

// Not the same as having a control: W is known although its control is None.
bool IsKnownKey(const KeyPress& key) { return RowOf(key) != nullptr; }

std::string KnownKeyNames(bool pad) {
  std::string names;
  for (const KeyRow& row : kKeys) {
    if (row.pad != pad) continue;
    if (!names.empty()) names += ", ";
    names += row.name;
  }
  return names;
}

}  // namespace eng
