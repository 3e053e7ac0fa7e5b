/*
 * Turns the JSON of a data file into field values and reports a misfit as an error naming its
 * place and what was expected. Field and Required fetch a key through Take and hand it to the Read
 * overload for the value's type, while Finish then compares the keys taken with those present.
 * Plain values and assets are set at once. References to objects and templates, and checks that
 * depend on them, are queued on the build context and run after the reader may be gone, so the
 * queued functions capture the context, file and place but not the reader.
 */
#include "engine/FieldReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/AssetLibrary.h"
#include "engine/SceneBuilder.h"

namespace eng {

using nlohmann::json;

// Ignored keys start out as taken, so Finish passes over them, but they are not in asked_ and its
// message doesn't offer them as fields. The node is held by reference and must outlive the reader.
FieldReader::FieldReader(BuildContext& context, const json& node, std::string path,
                         std::vector<std::string> ignoredKeys)
    : context_(context), node_(node), path_(std::move(path)), taken_(std::move(ignoredKeys)) {}

void FieldReader::Fail(const std::string& where, const std::string& expected) const {
  context_.Fail(where, expected);
}

// Static so that a queued fix-up can report a fault without a reader.
void FieldReader::FailIn(const BuildContext& ctx, const std::string& where,
                         const std::string& expected) {
  ctx.Fail(where, expected);
}

void FieldReader::CheckWhenLinked(std::string where, std::function<std::string()> check) {
  if (describeInto_) return;
  // The file name is copied now because the context may be on another file by the time the check
  // runs.
  context_.Defer([where = std::move(where), check = std::move(check), file = context_.file()] {
    const std::string expected = check();
    if (!expected.empty()) throw DataError(file + ": " + where + ": expected " + expected);
  });
}

const json* FieldReader::Take(std::string_view key) {
  // Noted before the lookup, so that an optional field the data leaves out is still named among
  // the known ones in Finish.
  asked_.emplace_back(key);
  if (!node_.is_object()) return nullptr;
  auto it = node_.find(key);
  if (it == node_.end()) return nullptr;
  taken_.emplace_back(key);
  return &*it;
}

// Call it after the last Field, since a key not yet asked for counts as unknown. With x and y
// asked for, a key z at path p fails at p.z with "one of the fields x, y, not "z"".
void FieldReader::Finish() const {
  if (!node_.is_object()) return;
  for (const auto& [key, value] : node_.items()) {
    if (std::find(taken_.begin(), taken_.end(), key) != taken_.end()) continue;
    std::string known;
    for (const std::string& k : asked_) known += (known.empty() ? "" : ", ") + k;
    Fail(path_ + "." + key, known.empty() ? "no fields here"
                                          : "one of the fields " + known + ", not \"" + key + "\"");
  }
}

std::string FieldReader::Text(const json& j, const std::string& where, const char* what) const {
  Expect(j.is_string(), where, what);
  return j.get<std::string>();
}

size_t FieldReader::ListSize(const json& j, const std::string& where) const {
  Expect(j.is_array(), where, "a list");
  return j.size();
}

// Indexing a const list is unchecked, so i must be below the size ListSize returned. The header
// can't index by itself, as it sees the JSON type only as a forward declaration.
const json& FieldReader::Item(const json& list, size_t i) { return list[i]; }

void FieldReader::ExpectObject(const json& j, const std::string& where) const {
  Expect(j.is_object(), where, "an object with fields");
}

void FieldReader::Read(const json& j, const std::string& where, bool& v) {
  Expect(j.is_boolean(), where, "true or false");
  v = j.get<bool>();
}

void FieldReader::Read(const json& j, const std::string& where, int32_t& v) {
  // Goes by how the number is written: 3 passes, 3.0 is refused.
  Expect(j.is_number_integer(), where, "a whole number");
  // Read wide first, so that 3000000000 meets the range test below instead of being narrowed
  // unnoticed.
  const auto n = j.get<int64_t>();
  Expect(n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max(),
         where, "a whole number in 32-bit range");
  v = static_cast<int32_t>(n);
}

void FieldReader::Read(const json& j, const std::string& where, float& v) {
  Expect(j.is_number(), where, "a number");
  v = j.get<float>();
  // Tested after the conversion, because 1e39 is a valid double but becomes infinity as a float.
  Expect(std::isfinite(v), where, "a number within a float's range");
}

void FieldReader::Duration(std::string_view key, float& seconds) {
  constexpr const char* kExpected = "a duration of 0 seconds or more";
  Field(key, seconds);
  if (describeInto_) {
    // Field has just appended this entry, so back() is the duration's own; its plain "a number" is
    // replaced by the stricter wording.
    describeInto_->back().type = kExpected;
    return;
  }
  // Also tests the default when the key is absent, so a negative default fails too.
  if (seconds < 0) Fail(Child(key), kExpected);
}

// Looks at the template's raw description, not at built objects: just the root's own component
// list, matched by the exact type name.
bool FieldReader::TemplateHasComponent(const Template& t, std::string_view type) {
  const auto list = t.description.find("components");
  if (list == t.description.end() || !list->is_array()) return false;
  return std::any_of(list->begin(), list->end(), [type](const json& c) {
    // contains must come first, as indexing a const object with a missing key is undefined.
    return c.is_object() && c.contains("type") && c["type"] == type;
  });
}

const std::string& FieldReader::TemplateName(const Template& t) { return t.name; }

void FieldReader::NeedsTagged(std::string_view tag) {
  // The tag is copied into a string because the view may no longer be valid when the check runs.
  CheckWhenLinked(path_, [ctx = &context_, tag = std::string(tag)] {
    return FindActiveWithTag(*ctx, tag) ? std::string()
                                        : "an active object tagged \"" + tag + "\" in the scene";
  });
}

// While the scene loads nothing is live yet, so this looks at every object,
// as the game will once it runs.
const GameObject* FieldReader::FindActiveWithTag(const BuildContext& ctx, const std::string& tag) {
  for (const auto& o : ctx.scene().objects())
    if (o->tag() == tag && o->activeInHierarchy() && !o->removalPending()) return o.get();
  return nullptr;
}

void FieldReader::Read(const json& j, const std::string& where, std::string& v) {
  v = Text(j, where, "a text");
}

void FieldReader::Read(const json& j, const std::string& where, Vec2& v) {
  // The size test precedes the indexing, and && stops there for a shorter list.
  Expect(j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number(), where,
         "a list of 2 numbers");
  v = {j[0].get<float>(), j[1].get<float>()};
  Expect(std::isfinite(v.x) && std::isfinite(v.y), where, "a list of 2 numbers within a float's range");
}

void FieldReader::Read(const json& j, const std::string& where, Vec3& v) {
  const bool ok = j.is_array() && (j.size() == 2 || j.size() == 3) &&
                  std::all_of(j.begin(), j.end(), [](const json& n) { return n.is_number(); });
  Expect(ok, where, "a list of 2 or 3 numbers");
  // A missing z becomes 0: [3, 4] reads as (3, 4, 0).
  v = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f};
  Expect(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z), where,
         "a list of 2 or 3 numbers within a float's range");
}

void FieldReader::Read(const json& j, const std::string& where, Color& v) {
  // Either [r, g, b] / [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    const bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                    s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    Expect(ok, where, "a colour \"#rrggbb\" or \"#rrggbbaa\"");
    // Each pair of hex digits becomes a fraction of 255: "#ff8000" gives 1, 128/255 (about 0.502)
    // and 0, with alpha 1 as there is no fourth pair. The digit test above keeps stoi from
    // throwing.
    auto byte = [&](size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f; };
    v = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    return;
  }
  const bool ok = j.is_array() && (j.size() == 3 || j.size() == 4) &&
                  std::all_of(j.begin(), j.end(), [](const json& n) {
                    return n.is_number() && n.get<double>() >= 0 && n.get<double>() <= 1;
                  });
  Expect(ok, where, "a colour: 3 or 4 numbers from 0 to 1, or \"#rrggbb\"");
  v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
}

void FieldReader::Read(const json& j, const std::string& where, Sprite& v) {
  Expect(j.is_string(), where, "a picture file under assets/");
  std::string error;
  if (!context_.scene().assets().LoadSprite(j.get<std::string>(), v, error))
    Fail(where, "a picture file under assets/ (" + error + ")");
}

void FieldReader::Read(const json& j, const std::string& where, FontRef& v) {
  Expect(j.is_string(), where, "a font file under assets/");
  std::string error;
  if (!context_.scene().assets().LoadFont(j.get<std::string>(), v.index, error))
    Fail(where, "a font file under assets/ (" + error + ")");
}

void FieldReader::Read(const json& j, const std::string& where, std::shared_ptr<AudioClip>& v) {
  Expect(j.is_string(), where, "a sound file under assets/");
  std::string error;
  if (!context_.scene().assets().LoadClip(j.get<std::string>(), v, error))
    Fail(where, "a sound file under assets/ (" + error + ")");
}

void FieldReader::Read(const json& j, const std::string& where, EventList& v) {
  Expect(j.is_array(), where, "a list of calls {\"target\": object, \"call\": method}");
  // A list in the data replaces the calls set as defaults instead of adding to them.
  v = EventList();
  for (size_t i = 0; i < j.size(); ++i) {
    const json& call = j[i];
    const std::string at = where + "[" + std::to_string(i) + "]";
    // Exactly two entries with both names present rules out extra keys, the work Finish does for
    // records.
    Expect(call.is_object() && call.size() == 2 && call.contains("target") &&
               call["target"].is_string() && call.contains("call") && call["call"].is_string(),
           at, "a call {\"target\": object, \"call\": method}");
    const std::string method = call["call"].get<std::string>();
    BuildContext* ctx = &context_;
    // The list is filled at linking through a reference to v, so its owner must stay at the same
    // address until then.
    Defer(at + ".target", call["target"].get<std::string>(), [&v, method, at, ctx](GameObject& o) {
      for (const auto& c : o.components())
        if (c->HasMethod(method)) {
          v.Add(c.get(), method);
          return;
        }
      ctx->Fail(at + ".call", "a method of a component on \"" + o.name() + "\", not \"" + method + "\"");
    });
  }
}

void FieldReader::Read(const json& j, const std::string& where, const Template*& v) {
  Expect(j.is_string(), where, "the name of a template");
  const std::string name = j.get<std::string>();
  // Templates may be listed after the objects that use them.
  context_.Defer([&v, name, where, file = context_.file(), ctx = &context_] {
    v = ctx->scene().FindTemplate(name);
    if (!v) throw DataError(file + ": " + where + ": expected a template named \"" + name + "\"");
  });
}

// v keeps its default until linking, so a Reflect that needs the target must look at it through
// CheckWhenLinked.
void FieldReader::Read(const json& j, const std::string& where, Ref<GameObject>& v) {
  Expect(j.is_string(), where, "the name of an object");
  Defer(where, j.get<std::string>(), [&v](GameObject& o) { v = Ref<GameObject>(&o); });
}

void FieldReader::Defer(const std::string& where, const std::string& name,
                        std::function<void(GameObject&)> assign) {
  BuildContext* ctx = &context_;
  ctx->Defer([ctx, where, name, assign = std::move(assign), file = context_.file()] {
    // The name is looked up at linking, which lets an object refer to one that is built after it.
    GameObject* o = ctx->Resolve(name);
    if (!o) throw DataError(file + ": " + where + ": expected the name of an object, not \"" + name + "\"");
    // Messages from the assignment name the file the reference was written in.
    const std::string saved = ctx->file();
    ctx->SetFile(file);
    assign(*o);
    ctx->SetFile(saved);
  });
}

}  // namespace eng
