/*
 * Turns the JSON text of a preference file into a map of 32-bit integers and back. Decoding parses
 * the text while a callback notes keys that occur twice, checks the top level, and then takes the
 * entries of "values" one at a time, so that a bad entry costs only itself. Faults gather in a
 * list that is shortened to one line at the end. A text without a usable "values" object returns
 * early with a reason and no values.
 */
#include "engine/PreferenceFileFormat.h"

#include <limits>
#include <optional>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

namespace {

using nlohmann::json;

constexpr int kFormatVersion = 1;
// A message names this many faults, then counts the rest.
constexpr size_t kFaultsNamed = 3;

// The keys written twice inside "values", and whether any other object had
// one. nlohmann keeps the last of two equal keys without a word; in a save
// file that means someone edited it by hand and we cannot know which value
// was meant.
struct RepeatedKeys {
  std::set<std::string> inValues;
  bool elsewhere = false;
};

// The parser reports its events in text order, so the top of a stack of open objects is the one a
// key belongs to. The finished document could not tell, since it holds just one of two equal keys.
json ParseWatchingForRepeatedKeys(const std::string& text, RepeatedKeys& repeated) {
  struct OpenObject {
    std::set<std::string> keys;
    std::string lastKey;
    bool isValues = false;
  };
  std::vector<OpenObject> open;
  const json::parser_callback_t watch = [&](int, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start: {
        // The values object is the one the top-level key "values" opens.
        const bool isValues = open.size() == 1 && open.back().lastKey == "values";
        open.push_back({{}, {}, isValues});
        break;
      }
      case json::parse_event_t::object_end:
        open.pop_back();
        break;
      case json::parse_event_t::key: {
        OpenObject& here = open.back();
        here.lastKey = parsed.get<std::string>();
        // The insert fails when this object already had the key: in {"a":1,"a":2} the second "a"
        // gets past this line.
        if (here.keys.insert(here.lastKey).second) break;
        if (here.isValues)
          repeated.inValues.insert(here.lastKey);
        else
          repeated.elsewhere = true;
        break;
      }
      default:
        break;
    }
    // Returning false would make the parser drop the element from the document.
    return true;
  };
  return json::parse(text, watch);
}

// The parser keeps non-negative whole numbers as unsigned and negative ones as signed. Unsigned
// goes first because is_number_integer() holds for both, and a huge unsigned number read as
// int64_t would wrap. So 2147483647 passes, 2147483648 gives nothing, and neither does 1.0, which
// is stored as a float.
std::optional<int32_t> AsInt32(const json& value) {
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  if (value.is_number_unsigned()) {
    const uint64_t number = value.get<uint64_t>();
    if (number > static_cast<uint64_t>(kMax)) return std::nullopt;
    return static_cast<int32_t>(number);
  }
  if (value.is_number_integer()) {
    const int64_t number = value.get<int64_t>();
    if (number < kMin || number > kMax) return std::nullopt;
    return static_cast<int32_t>(number);
  }
  return std::nullopt;
}

std::string Summary(const std::vector<std::string>& faults) {
  std::string line;
  // Five faults come out as "a, b, c and 2 more faults".
  for (size_t i = 0; i < faults.size() && i < kFaultsNamed; ++i)
    line += (i ? ", " : "") + faults[i];
  if (faults.size() > kFaultsNamed)
    line += " and " + std::to_string(faults.size() - kFaultsNamed) + " more faults";
  return line;
}

DecodedPreferences Unreadable(std::string why) {
  DecodedPreferences d;
  d.damage = std::move(why);
  d.unreadable = true;
  return d;
}

}  // namespace

bool IsValidPreferenceKey(const std::string& key) {
  if (key.empty()) return false;
  for (const char c : key) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '_' && c != '.') return false;
  }
  return true;
}

DecodedPreferences DecodePreferences(const std::string& text) {
  json document;
  RepeatedKeys repeated;
  // parse_error derives from json::exception, so it must be caught first for the byte position to
  // be reported.
  try {
    document = ParseWatchingForRepeatedKeys(text, repeated);
  } catch (const json::parse_error& error) {
    return Unreadable("is not valid JSON (stopped at byte " + std::to_string(error.byte) + ")");
  } catch (const json::exception& error) {
    // A number beyond a double's range, for one.
    return Unreadable("is not valid JSON (" + std::string(error.what()) + ")");
  }
  if (!document.is_object()) return Unreadable("is not a JSON object");
  const auto stored = document.find("values");
  if (stored == document.end() || !stored->is_object()) return Unreadable("has no \"values\" object");

  std::vector<std::string> faults;
  // A missing or different format is only noted as a fault; the entries are still read below.
  const auto format = document.find("format");
  if (format == document.end())
    faults.push_back("has no \"format\"");
  else if (!format->is_number_integer() || *format != kFormatVersion)
    faults.push_back("is not format " + std::to_string(kFormatVersion));
  // Beside "values" only "format" may stand. With both present and one stranger, the size is 3,
  // above the 2 allowed.
  if (document.size() > (format == document.end() ? 1u : 2u))
    faults.push_back("has an unknown top-level entry");
  if (repeated.elsewhere) faults.push_back("has a key written twice");

  DecodedPreferences decoded;
  // Each key ends as either a value or a fault, so a doubtful entry never reaches the result.
  for (const auto& [key, value] : stored->items()) {
    if (!IsValidPreferenceKey(key)) {
      faults.push_back("has a key with characters other than letters, digits, '_' and '.'");
    } else if (repeated.inValues.contains(key)) {
      faults.push_back("has \"" + key + "\" written twice");
    } else if (const std::optional<int32_t> number = AsInt32(value)) {
      decoded.values.emplace(key, *number);
    } else {
      faults.push_back("has a value for \"" + key + "\" that is not a 32-bit integer");
    }
  }
  decoded.damage = Summary(faults);
  return decoded;
}

std::string EncodePreferences(const PreferenceValues& values) {
  // An explicit empty object makes an empty map come out as "values": {}. A null there would
  // decode as unreadable.
  json document = {{"format", kFormatVersion}, {"values", json::object()}};
  for (const auto& [key, value] : values) document["values"][key] = value;
  return document.dump(2) + "\n";
}

}  // namespace eng
