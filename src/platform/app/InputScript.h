#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace eng {

// One scripted event of --input.
struct ScriptEvent {
  enum class Kind {
    Tap,
    Press,
    Key,
    Pad,
    FocusLost,
    FocusGained,
    Pause,
    Resume,
    Quit,
    Answer,
    PilotOff,
    PilotOn
  };
  Kind kind = Kind::Tap;
  // The handler of a press, the button of an answer, the name of a key or
  // gamepad button.
  std::string argument;
};

// "FRAME event" lines, '#' comments, blank lines. Events of one frame keep
// their order.
class InputScript {
 public:
  // False with "file:line: expected ..." in `error` when a line is malformed.
  bool Parse(const std::string& text, const std::string& fileName, std::string& error);
  bool Load(const std::string& file, std::string& error);
  const std::vector<ScriptEvent>& EventsAt(uint64_t frame) const;
  bool empty() const { return events_.empty(); }

 private:
  std::map<uint64_t, std::vector<ScriptEvent>> events_;
};

}  // namespace eng
