#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace eng {

class Collider;
class DrawContext;
class FieldReader;
class GameObject;
class Scene;
class Transform;

// Methods a component offers by name: to delayed calls, to event lists bound
// in the scene data, and to buttons.
class MethodTable {
 public:
  void Add(std::string name, std::function<void()> call) {
    entries_.push_back({std::move(name), std::move(call)});
  }
  const std::function<void()>* Find(std::string_view name) const {
    for (const auto& e : entries_)
      if (e.name == name) return &e.call;
    return nullptr;
  }

 private:
  struct Entry {
    std::string name;
    std::function<void()> call;
  };
  std::vector<Entry> entries_;
};

// Behaviour attached to a scene object. The scene calls the hooks below; each
// says when. A component is created with its type's defaults, then the scene
// data's values are read into it (Reflect), then the hooks run.
class Component : public Lifetime {
 public:
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool IsActiveAndEnabled() const;

  // Once, the first time the object is active in the scene (at load, when a
  // template copy is made, or when a hidden object is first shown), before
  // OnEnable and before any Start.
  virtual void OnCreate() {}
  // Each time the component becomes enabled on an active object, OnCreate
  // having run first.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, at the beginning of the component's first frame.
  virtual void Start() {}
  // Every frame while the component is enabled on an active object and the
  // game is not paused.
  virtual void Update() {}
  // Instead of Update while the game is paused (Scene::SetPaused): for what
  // lives on a pause screen. The game clock stands still meanwhile.
  virtual void UpdateWhilePaused() {}
  // When a trigger contact between a collider of this object and another
  // begins (on both objects).
  virtual void OnContactBegin(Collider& /*other*/) {}
  // When the application is paused or resumed, and when it loses or gains focus.
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  // When the frame's picture is built, for enabled components on active objects.
  virtual void Draw(DrawContext& /*context*/) const {}

  // The type's fields as the scene data names them.
  virtual void Reflect(FieldReader& /*fields*/) {}
  // The type's methods callable by name.
  virtual void Methods(MethodTable& /*table*/) {}
  bool HasMethod(std::string_view method);
  // The name the scene data knows this type by ("" when made in code).
  std::string_view TypeName() const { return typeName_; }

  // Runs the routine's first step now; the scene resumes it every frame after.
  // It ends by itself, by StopRoutine, or when this object is removed or
  // deactivated.
  RoutineHandle StartRoutine(Routine routine);
  // Stops a routine where it is; ResumeRoutine continues it from there.
  void StopRoutine(const RoutineHandle& handle);
  void ResumeRoutine(const RoutineHandle& handle);
  // Calls the named method after `seconds` of game time; never cancelled,
  // dropped if this component is gone by then.
  void Invoke(std::string_view method, double seconds);
  // Calls a method by name now; false if this type has none by that name.
  bool CallMethod(std::string_view method);

  // Game time in seconds since launch, and the length of a frame.
  double Now() const;
  float DeltaTime() const;

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enableNotified_ = false;
  std::unique_ptr<MethodTable> methods_;
  std::string_view typeName_;
  friend class ComponentRegistry;
  const MethodTable& MethodsTable();
};

}  // namespace eng
