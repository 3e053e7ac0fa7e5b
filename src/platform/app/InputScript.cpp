/*
 * Turns script text into lists of events keyed by frame number. Load reads the whole file and
 * passes it to Parse, which splits each line into words, checks them and stores one event per
 * line; EventsAt then looks up a single frame. Parse stops at the first malformed line but keeps
 * the events stored before it, and a second Parse adds to the first.
 */
#include "app/InputScript.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Controls.h"

namespace eng {

bool InputScript::Parse(const std::string& text, const std::string& fileName, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // Cut before the split, so "5 tap # start" reads as "5 tap". A line that holds just a comment
    // becomes blank and is skipped, yet still counts towards the line number in messages.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string frameText, verb, argument, extra;
    if (!(words >> frameText)) continue;
    const std::string where = fileName + ":" + std::to_string(number) + ": ";
    uint64_t frame = 0;
    auto [ptr, ec] = std::from_chars(frameText.data(), frameText.data() + frameText.size(), frame);
    // from_chars stops at the first character that is no digit, so "12x" leaves ptr short of the
    // end. It takes no sign for an unsigned number, and one too large for 64 bits sets ec.
    if (ec != std::errc() || ptr != frameText.data() + frameText.size() || frame == 0) {
      error = where + "expected a frame number (1 or more), not '" + frameText + "'";
      return false;
    }
    // A read past the end leaves its string empty, which is how the checks below notice a missing
    // word.
    words >> verb;
    words >> argument;
    words >> extra;
    ScriptEvent e;
    bool ok = true;
    if (verb == "tap" || verb == "quit" || verb == "pause" || verb == "resume") {
      e.kind = verb == "tap"     ? ScriptEvent::Kind::Tap
               : verb == "quit"  ? ScriptEvent::Kind::Quit
               : verb == "pause" ? ScriptEvent::Kind::Pause
                                 : ScriptEvent::Kind::Resume;
      ok = argument.empty();
    } else if (verb == "press" || verb == "answer") {
      e.kind = verb == "press" ? ScriptEvent::Kind::Press : ScriptEvent::Kind::Answer;
      e.argument = argument;
      ok = ok && !argument.empty();
    } else if (verb == "key" || verb == "pad") {
      // SDL names a few keys in two words ("Keypad Enter").
      std::string name = argument;
      // For "7 key Keypad Enter" the argument is "Keypad" and extra is "Enter", joined here to
      // "Keypad Enter". getline takes the rest as it stands, so trailing blanks and a carriage
      // return are trimmed. Clearing extra keeps the check for surplus words from refusing the
      // line.
      if (!extra.empty()) {
        std::string rest;
        std::getline(words, rest);
        name += " " + extra + rest;
        name.erase(name.find_last_not_of(" \t\r") + 1);
        extra.clear();
      }
      const bool pad = verb == "pad";
      if (!IsKnownKey({name, pad})) {
        error = where + "expected " + (pad ? "a gamepad button: " : "a key: ") +
                KnownKeyNames(pad) + ", not '" + name + "'";
        return false;
      }
      e.kind = pad ? ScriptEvent::Kind::Pad : ScriptEvent::Kind::Key;
      e.argument = name;
    } else if (verb == "focus") {
      ok = ok && (argument == "lost" || argument == "gained");
      // A wrong word also gets a kind here, but ok is already false and the event is never stored.
      e.kind = argument == "lost" ? ScriptEvent::Kind::FocusLost : ScriptEvent::Kind::FocusGained;
    } else if (verb == "pilot") {
      ok = ok && (argument == "off" || argument == "on");
      e.kind = argument == "off" ? ScriptEvent::Kind::PilotOff : ScriptEvent::Kind::PilotOn;
    } else {
      ok = false;
    }
    if (!extra.empty()) ok = false;
    if (!ok) {
      error =
          where +
          "expected 'tap', 'press HANDLER', 'key NAME', 'pad NAME', 'focus lost|gained', 'pause', "
          "'resume', 'answer BUTTON', 'pilot off|on' or 'quit' after the frame number";
      return false;
    }
    events_[frame].push_back(std::move(e));
  }
  return true;
}

bool InputScript::Load(const std::string& file, std::string& error) {
  std::error_code ec;
  // A folder opens like a file and reads as nothing at all.
  if (std::filesystem::is_directory(file, ec)) {
    error = "the input file " + file + " is a folder";
    return false;
  }
  std::ifstream in(file);
  // Also catches a missing file: is_directory answers false for it instead of throwing, thanks to
  // the error code.
  if (!in) {
    error = "cannot read input file " + file;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file, error);
}

const std::vector<ScriptEvent>& InputScript::EventsAt(uint64_t frame) const {
  // One shared empty list lets a frame without events return a reference without adding an entry
  // to the map.
  static const std::vector<ScriptEvent> none;
  auto it = events_.find(frame);
  return it == events_.end() ? none : it->second;
}

}  // namespace eng
