#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace eng::testkit {

// Notes every lifecycle hook it receives as "label:hook@frame" in one log
// shared by all instances, so the order across objects shows too. Copies made
// from scene data take their label from the data.
class HookLog : public Component {
 public:
  static constexpr const char* kTypeName = "TestHookLog";
  static inline std::vector<std::string>* sink = nullptr;
  std::string label;

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void Reflect(FieldReader& fields) override { fields.Field("label", label); }

 private:
  void Note(std::string_view hook) const {
    sink->push_back(label + ":" + std::string(hook) + "@" + std::to_string(scene().clock().frame));
  }
};

// Points every HookLog at `log` while it lives.
class HookLogSink {
 public:
  explicit HookLogSink(std::vector<std::string>& log) { HookLog::sink = &log; }
  ~HookLogSink() { HookLog::sink = nullptr; }
  HookLogSink(const HookLogSink&) = delete;
  HookLogSink& operator=(const HookLogSink&) = delete;
};

inline HookLog* AddHookLog(GameObject* object, std::string label) {
  auto* h = object->AddComponent<HookLog>();
  h->label = std::move(label);
  return h;
}

// The entries of `log` for one label, without the label: {"create@0", ...}.
inline std::vector<std::string> CallsOf(const std::vector<std::string>& log, std::string_view label) {
  std::vector<std::string> calls;
  const std::string prefix = std::string(label) + ":";
  for (const std::string& entry : log)
    if (entry.starts_with(prefix)) calls.push_back(entry.substr(prefix.size()));
  return calls;
}

}  // namespace eng::testkit
