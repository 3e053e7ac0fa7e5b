#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Every component's header includes this one, so it names the JSON type
// without the library: the readers that look inside it are in the .cpp.
#include <nlohmann/json_fwd.hpp>

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace eng {

class BuildContext;
struct Template;

// A fault in a data file: "file: place.in.it: expected ...".
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Names of an enumeration as the data files spell them. Specialise with
//   static constexpr std::array<std::pair<std::string_view, E>, N> entries{...};
template <class E>
struct EnumNames;

// A font for interface texts: an index into the scene's font table.
struct FontRef {
  int index = 0;
};

// One field of a component or record as the data files write it.
struct FieldDescription {
  std::string name;
  std::string type;          // what the data gives, in the words of the reader's messages
  std::string defaultValue;  // as the data would write it; empty when required
  bool required = false;
  std::vector<FieldDescription> fields;  // of a record, or of each record of a list
};

// Reads a component's (or a record's) fields from one object of a data file.
// Every key of the object must be read by someone: a key nobody asked for is
// an error, so a misspelt field never goes unnoticed.
//
// A describing reader reads no data: it lists the fields a Reflect asks for,
// with their types and the defaults they hold. Checks on the values come
// after the fields they check, so that a check which refuses a default (no
// points given yet) ends the description only once every field is listed.
class FieldReader {
 public:
  FieldReader(BuildContext& context, const nlohmann::json& node, std::string path,
              std::vector<std::string> ignoredKeys = {});
  // The fields `reflect` asks a describing reader for.
  static std::vector<FieldDescription> DescribeFields(BuildContext& context,
                                                      const std::function<void(FieldReader&)>& reflect);

  // Reads the key if present; otherwise the value keeps its default.
  template <class T>
  void Field(std::string_view key, T& value) {
    if (describeInto_) return Describe(key, value, false);
    if (const nlohmann::json* j = Take(key)) Read(*j, Child(key), value);
  }
  // As Field, but the data must give it.
  template <class T>
  void Required(std::string_view key, T& value) {
    if (describeInto_) return Describe(key, value, true);
    const nlohmann::json* j = Take(key);
    if (!j) Fail(path_, "the field \"" + std::string(key) + "\"");
    Read(*j, Child(key), value);
  }
  // A number of seconds: the data may leave it out, but may not make it
  // negative.
  void Duration(std::string_view key, float& seconds);
  // A list the game indexes: the data must give at least `count` entries.
  template <class T>
  void RequiredList(std::string_view key, std::vector<T>& list, size_t count, const std::string& what) {
    Required(key, list);
    if (describeInto_) return DescribeRule(what);
    if (list.size() < count) Fail(Child(key), what);
  }

  // Checks, once the build is linked, on what the game fetches from the data
  // as it runs, so that a scene that loads can also be played.
  //
  // The reference must be given, and the object it names must also carry a
  // C, which the game takes from there.
  template <class C, class T>
  void RequiredWith(std::string_view key, Ref<T>& ref) {
    Required(key, ref);
    if (describeInto_)
      return DescribeRule("the object also has " + WithArticle(ComponentLabel<C>()) + " component");
    CheckWhenLinked(Child(key), [&ref] {
      const GameObject& o = ObjectOf(ref);
      return o.GetComponent<C>() ? std::string()
                                 : "an object that also has a " + ComponentLabel<C>() +
                                       " component, not \"" + o.name() + "\"";
    });
  }
  // The template must be given and carry a C on its root object.
  template <class C>
  void RequiredTemplateWith(std::string_view key, const Template*& t) {
    Required(key, t);
    if (describeInto_) return DescribeRule("its root has " + WithArticle(ComponentLabel<C>()) + " component");
    CheckWhenLinked(Child(key), [&t] {
      return TemplateHasComponent(*t, C::kTypeName)
                 ? std::string()
                 : "a template with a " + ComponentLabel<C>() + " component, not \"" +
                       TemplateName(*t) + "\"";
    });
  }
  // The component being read takes a C from its own object.
  template <class C>
  void NeedsBeside(const Component& self) {
    CheckWhenLinked(path_, [&self] {
      return self.gameObject().GetComponent<C>() ? std::string()
                                                 : "a " + ComponentLabel<C>() + " component beside it";
    });
  }
  // The component finds the active object tagged `tag` and takes its C.
  template <class C>
  void NeedsTagged(std::string_view tag) {
    CheckWhenLinked(path_, [ctx = &context_, tag = std::string(tag)] {
      const GameObject* o = FindActiveWithTag(*ctx, tag);
      return o && o->GetComponent<C>() ? std::string()
                                       : "an active object tagged \"" + tag + "\" with a " +
                                             ComponentLabel<C>() + " component in the scene";
    });
  }
  // The component finds the active object tagged `tag`, a marker of a place.
  void NeedsTagged(std::string_view tag);

  // Complains about keys that no Field asked for, naming those it did.
  void Finish() const;
  // Runs `check` once every reference of the build is linked. It returns
  // what was expected at `where` when the data is at fault, "" when all is well.
  void CheckWhenLinked(std::string where, std::function<std::string()> check);

  BuildContext& context() const { return context_; }
  const std::string& path() const { return path_; }
  [[noreturn]] void Fail(const std::string& where, const std::string& expected) const;

 private:
  FieldReader(BuildContext& context, std::vector<FieldDescription>& describeInto);

  const nlohmann::json* Take(std::string_view key);
  std::string Child(std::string_view key) const { return path_ + "." + std::string(key); }
  void Expect(bool ok, const std::string& where, const char* what) const {
    if (!ok) Fail(where, what);
  }
  // What the templates below need to know of a value.
  std::string Text(const nlohmann::json& j, const std::string& where, const char* what) const;
  size_t ListSize(const nlohmann::json& j, const std::string& where) const;
  static const nlohmann::json& Item(const nlohmann::json& list, size_t i);
  void ExpectObject(const nlohmann::json& j, const std::string& where) const;

  void Read(const nlohmann::json& j, const std::string& where, bool& v);
  void Read(const nlohmann::json& j, const std::string& where, int32_t& v);
  void Read(const nlohmann::json& j, const std::string& where, float& v);
  void Read(const nlohmann::json& j, const std::string& where, std::string& v);
  void Read(const nlohmann::json& j, const std::string& where, Vec2& v);
  void Read(const nlohmann::json& j, const std::string& where, Vec3& v);
  void Read(const nlohmann::json& j, const std::string& where, Color& v);
  void Read(const nlohmann::json& j, const std::string& where, Sprite& v);
  void Read(const nlohmann::json& j, const std::string& where, FontRef& v);
  void Read(const nlohmann::json& j, const std::string& where, std::shared_ptr<AudioClip>& v);
  void Read(const nlohmann::json& j, const std::string& where, EventList& v);
  void Read(const nlohmann::json& j, const std::string& where, const Template*& v);
  void Read(const nlohmann::json& j, const std::string& where, Ref<GameObject>& v);

  // Any component type, or Transform: the named object's own one.
  template <class T>
    requires(std::is_base_of_v<Component, T> || std::is_same_v<T, Transform>)
  void Read(const nlohmann::json& j, const std::string& where, Ref<T>& v) {
    const std::string name = Text(j, where, "the name of an object");
    BuildContext* ctx = &context_;
    Defer(where, name, [&v, where, ctx](GameObject& o) {
      if constexpr (std::is_same_v<T, Transform>) {
        v = Ref<Transform>(&o.transform());
      } else {
        T* c = o.GetComponent<T>();
        if (!c)
          FailIn(*ctx, where,
                 "an object with a " + ComponentLabel<T>() + " component, not \"" + o.name() + "\"");
        v = Ref<T>(c);
      }
    });
  }

  template <class E>
    requires std::is_enum_v<E>
  void Read(const nlohmann::json& j, const std::string& where, E& v) {
    const std::string s = Text(j, where, "a name");
    std::string known;
    for (const auto& [name, value] : EnumNames<E>::entries) {
      if (name == s) {
        v = value;
        return;
      }
      known += (known.empty() ? "" : ", ") + std::string(name);
    }
    Fail(where, "one of " + known + ", not \"" + s + "\"");
  }

  template <class T>
  void Read(const nlohmann::json& j, const std::string& where, std::vector<T>& v) {
    v.resize(ListSize(j, where));
    for (size_t i = 0; i < v.size(); ++i)
      Read(Item(j, i), where + "[" + std::to_string(i) + "]", v[i]);
  }

  // Records: any type with a Reflect(FieldReader&) of its own.
  template <class T>
    requires requires(T t, FieldReader& r) { t.Reflect(r); }
  void Read(const nlohmann::json& j, const std::string& where, T& v) {
    ExpectObject(j, where);
    FieldReader inner(context_, j, where);
    v.Reflect(inner);
    inner.Finish();
  }

  static const GameObject& ObjectOf(const Ref<GameObject>& ref) { return *ref; }
  template <class T>
  static const GameObject& ObjectOf(const Ref<T>& ref) {
    return ref->gameObject();
  }
  static bool TemplateHasComponent(const Template& t, std::string_view type);
  static const std::string& TemplateName(const Template& t);
  static const GameObject* FindActiveWithTag(const BuildContext& ctx, const std::string& tag);

  // What the data must also meet, said after the type of the field just described.
  void DescribeRule(const std::string& rule) { describeInto_->back().type += "; " + rule; }
  template <class T>
  void Describe(std::string_view key, const T& value, bool required) {
    FieldDescription d{std::string(key), TypeOf(value), required ? "" : ValueOf(value), required, {}};
    d.fields = FieldsOf(value);
    describeInto_->push_back(std::move(d));
  }

  static std::string WithArticle(const std::string& typeName);
  static std::string TypeOf(const bool&);
  static std::string TypeOf(const int32_t&);
  static std::string TypeOf(const float&);
  static std::string TypeOf(const std::string&);
  static std::string TypeOf(const Vec2&);
  static std::string TypeOf(const Vec3&);
  static std::string TypeOf(const Color&);
  static std::string TypeOf(const Sprite&);
  static std::string TypeOf(const FontRef&);
  static std::string TypeOf(const std::shared_ptr<AudioClip>&);
  static std::string TypeOf(const EventList&);
  static std::string TypeOf(const Template* const&);
  static std::string TypeOf(const Ref<GameObject>&);
  template <class T>
  static std::string TypeOf(const Ref<T>&) {
    if constexpr (std::is_same_v<T, Transform>)
      return "the name of an object";
    else
      return "the name of an object with " + WithArticle(ComponentLabel<T>()) + " component";
  }
  template <class E>
    requires std::is_enum_v<E>
  static std::string TypeOf(const E&) {
    std::string names;
    for (const auto& entry : EnumNames<E>::entries)
      names += (names.empty() ? "" : ", ") + std::string(entry.first);
    return "one of " + names;
  }
  template <class T>
  static std::string TypeOf(const std::vector<T>&) {
    return "a list, each " + TypeOf(T{});
  }
  template <class T>
    requires requires(T t, FieldReader& r) { t.Reflect(r); }
  static std::string TypeOf(const T&) {
    return "an object with fields";
  }

  static std::string ValueOf(const bool& v);
  static std::string ValueOf(const int32_t& v);
  static std::string ValueOf(const float& v);
  static std::string ValueOf(const std::string& v);
  static std::string ValueOf(const Vec2& v);
  static std::string ValueOf(const Vec3& v);
  static std::string ValueOf(const Color& v);
  static std::string ValueOf(const Sprite& v);
  static std::string ValueOf(const FontRef& v);
  static std::string ValueOf(const std::shared_ptr<AudioClip>& v);
  static std::string ValueOf(const EventList& v);
  static std::string ValueOf(const Template* const& v);
  template <class T>
  static std::string ValueOf(const Ref<T>& v) {
    return v ? "set in code" : "none";
  }
  template <class E>
    requires std::is_enum_v<E>
  static std::string ValueOf(const E& v) {
    for (const auto& [name, value] : EnumNames<E>::entries)
      if (value == v) return std::string(name);
    return std::to_string(static_cast<long long>(v));
  }
  template <class T>
  static std::string ValueOf(const std::vector<T>& v) {
    std::string items;
    for (const T& item : v) items += (items.empty() ? "" : ", ") + ValueOf(item);
    return "[" + items + "]";
  }
  template <class T>
    requires requires(T t, FieldReader& r) { t.Reflect(r); }
  static std::string ValueOf(const T&) {
    return "{...}";
  }

  template <class T>
  std::vector<FieldDescription> FieldsOf(const T&) {
    return {};
  }
  template <class T>
  std::vector<FieldDescription> FieldsOf(const std::vector<T>&) {
    return FieldsOf(T{});
  }
  template <class T>
    requires requires(T t, FieldReader& r) { t.Reflect(r); }
  std::vector<FieldDescription> FieldsOf(const T& record) {
    T copy = record;
    return DescribeFields(context_, [&copy](FieldReader& inner) { copy.Reflect(inner); });
  }

  // Every component type names itself with a static kTypeName.
  template <class T>
  static std::string ComponentLabel() {
    return std::string(T::kTypeName);
  }

  [[noreturn]] static void FailIn(const BuildContext& ctx, const std::string& where,
                                  const std::string& expected);

  // Object references are resolved once every object of the build exists.
  // The fix-up outlives this reader: it may hold only the context.
  void Defer(const std::string& where, const std::string& name,
             std::function<void(GameObject&)> assign);

  BuildContext& context_;
  const nlohmann::json& node_;
  std::string path_;
  std::vector<std::string> taken_;
  std::vector<std::string> asked_;  // every key a Field asked for, to name them on a misspelling
  std::vector<FieldDescription>* describeInto_ = nullptr;
};

}  // namespace eng
