// The --input script. Any text either parses or is refused with one line
// that names the file and its line; a parsed script only holds events at
// frames from 1 on, and a press, an answer, a key or a gamepad button always
// says which.
#include <cstdint>
#include <string>

#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  eng::InputScript script;
  std::string error;
  if (!script.Parse(text, "input.txt", error)) {
    if (error.rfind("input.txt:", 0) != 0 || error.find('\n') != std::string::npos) __builtin_trap();
    return 0;
  }
  if (!error.empty() || !script.EventsAt(0).empty()) __builtin_trap();
  for (uint64_t frame = 1; frame < 64; ++frame)
    for (const eng::ScriptEvent& e : script.EventsAt(frame)) {
      using Kind = eng::ScriptEvent::Kind;
      const bool names =
          e.kind == Kind::Press || e.kind == Kind::Answer || e.kind == Kind::Key || e.kind == Kind::Pad;
      if (names == e.argument.empty()) __builtin_trap();
    }
  return 0;
}
