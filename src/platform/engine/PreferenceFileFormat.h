#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace eng {

using PreferenceValues = std::map<std::string, int32_t>;

// What the text of a preference file held. A file someone has edited by hand
// may be damaged in places: every entry that can still be read is kept, and
// `damage` says what could not be.
struct DecodedPreferences {
  PreferenceValues values;
  // Empty for a clean file; otherwise one line, e.g. "has a value for
  // \"best\" that is not a 32-bit integer".
  std::string damage;
  // Nothing could be read at all: not JSON, or no "values" object.
  bool unreadable = false;
};

// Never throws: any text at all decodes to something.
DecodedPreferences DecodePreferences(const std::string& text);
std::string EncodePreferences(const PreferenceValues& values);

// Keys are letters, digits, '_' and '.'.
bool IsValidPreferenceKey(const std::string& key);

}  // namespace eng
