// The describing side of FieldReader: the types and defaults of fields as
// --describe-components prints them, worded like the reader's own messages.

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/FieldReader.h"

namespace eng {

namespace {

// A reader keeps its node as a reference, so a describing one needs a JSON value that outlives it;
// the function-local static lasts until the program ends.
const nlohmann::json& NoData() {
  static const nlohmann::json empty = nlohmann::json::object();
  return empty;
}

std::string Number(float v) {
  char text[32];
  // Called without a precision, to_chars writes the shortest text that reads back as the same
  // float: 0.1f gives 0.1 and 32.0f gives 32. It adds no terminator, hence the end pointer.
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  return std::string(text, end);
}

// Joins the numbers as a JSON list, so {1280, 720} becomes [1280, 720].
std::string Numbers(std::initializer_list<float> values) {
  std::string text;
  for (float v : values) text += (text.empty() ? "" : ", ") + Number(v);
  return "[" + text + "]";
}

}  // namespace

// A non-null describeInto_ is what switches Field, Required and the checks from reading to
// describing. The caller's list is held by address and must outlive the reader.
FieldReader::FieldReader(BuildContext& context, std::vector<FieldDescription>& describeInto)
    : context_(context), node_(NoData()), path_("(description)"), describeInto_(&describeInto) {}

// Nested records come back here through FieldsOf with a reader and list of their own, so a check
// that throws inside a record ends that record's description and not the outer one.
std::vector<FieldDescription> FieldReader::DescribeFields(BuildContext& context,
                                                          const std::function<void(FieldReader&)>& reflect) {
  // Declared outside the try block so that the fields gathered before a throw are still returned.
  std::vector<FieldDescription> fields;
  FieldReader reader(context, fields);
  try {
    reflect(reader);
  } catch (const DataError&) {
    // A check refused a default that the data must replace; every field it
    // checks was listed before it.
  }
  return fields;
}

// "an ImageArrayScript", "a UiText": type names are read out as they are spelt.
std::string FieldReader::WithArticle(const std::string& typeName) {
  // U is left out because a name such as UiText is spoken with a leading consonant. The test is
  // case-sensitive, and an empty name gets "a ".
  const bool vowel =
      !typeName.empty() && std::string_view("AEIO").find(typeName[0]) != std::string_view::npos;
  return (vowel ? "an " : "a ") + typeName;
}

std::string FieldReader::TypeOf(const bool&) { return "true or false"; }
std::string FieldReader::TypeOf(const int32_t&) { return "a whole number"; }
std::string FieldReader::TypeOf(const float&) { return "a number"; }
std::string FieldReader::TypeOf(const std::string&) { return "a text"; }
std::string FieldReader::TypeOf(const Vec2&) { return "a list of 2 numbers"; }
std::string FieldReader::TypeOf(const Vec3&) { return "a list of 2 or 3 numbers"; }
std::string FieldReader::TypeOf(const Color&) {
  return "a colour: 3 or 4 numbers from 0 to 1, or \"#rrggbb\" or \"#rrggbbaa\"";
}
std::string FieldReader::TypeOf(const Sprite&) { return "a picture file under assets/"; }
std::string FieldReader::TypeOf(const FontRef&) { return "a font file under assets/"; }
std::string FieldReader::TypeOf(const std::shared_ptr<AudioClip>&) { return "a sound file under assets/"; }
std::string FieldReader::TypeOf(const EventList&) {
  return "a list of calls {\"target\": object, \"call\": method}";
}
// Without this overload a template pointer would convert to bool and be described as true or
// false.
std::string FieldReader::TypeOf(const Template* const&) { return "the name of a template"; }
std::string FieldReader::TypeOf(const Ref<GameObject>&) { return "the name of an object"; }

std::string FieldReader::ValueOf(const bool& v) { return v ? "true" : "false"; }
std::string FieldReader::ValueOf(const int32_t& v) { return std::to_string(v); }
std::string FieldReader::ValueOf(const float& v) { return Number(v); }
// Dumping through JSON adds the quotes and escapes, so an empty default shows as "" and not as
// nothing.
std::string FieldReader::ValueOf(const std::string& v) { return nlohmann::json(v).dump(); }
std::string FieldReader::ValueOf(const Vec2& v) { return Numbers({v.x, v.y}); }
// Prints z even when it is 0, although the reader also takes a list of two.
std::string FieldReader::ValueOf(const Vec3& v) { return Numbers({v.x, v.y, v.z}); }
std::string FieldReader::ValueOf(const Color& v) { return Numbers({v.r, v.g, v.b, v.a}); }
std::string FieldReader::ValueOf(const Sprite& v) { return v.valid() ? "set in code" : "none"; }
std::string FieldReader::ValueOf(const FontRef& v) {
  return v.index == 0 ? "the scene's first font" : "font " + std::to_string(v.index);
}
std::string FieldReader::ValueOf(const std::shared_ptr<AudioClip>& v) { return v ? "set in code" : "none"; }
std::string FieldReader::ValueOf(const EventList& v) { return v.empty() ? "[]" : "set in code"; }
std::string FieldReader::ValueOf(const Template* const& v) { return v ? "set in code" : "none"; }

}  // namespace eng
