/*
 * Carries out a component's enabling and its calls by name, and passes routines, delayed calls and
 * clock queries on to the scene. All but the name lookup reach the scene through the owner, which
 * must be set first.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace eng {

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }

// An object removed during a frame still takes part in the rest of it.
bool Component::IsActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  scene().LiveComponentsChanged();
  // On an object not live or not active only the flag changes, and no hook runs.
  if (!owner_->live_ || !owner_->activeInHierarchy()) return;
  if (on) {
    if (!created_) {
      created_ = true;
      OnCreate();
    }
    // Checked again because OnCreate may itself call SetEnabled: switched off there, OnEnable is
    // skipped; switched off and on, it has already run.
    if (enabled_ && !enableNotified_) {
      enableNotified_ = true;
      OnEnable();
    }
  } else if (enableNotified_) {
    enableNotified_ = false;
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return scene().StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(const RoutineHandle& handle) { scene().StopRoutine(handle); }
void Component::ResumeRoutine(const RoutineHandle& handle) { scene().ResumeRoutine(handle); }
void Component::Invoke(std::string_view method, double seconds) {
  scene().Invoke(*this, method, seconds);
}

const MethodTable& Component::MethodsTable() {
  // Built at the first lookup, since Methods is virtual and cannot reach the derived type from the
  // base constructor.
  if (!methods_) {
    methods_ = std::make_unique<MethodTable>();
    Methods(*methods_);
  }
  return *methods_;
}

bool Component::HasMethod(std::string_view method) { return MethodsTable().Find(method) != nullptr; }

bool Component::CallMethod(std::string_view method) {
  const auto* call = MethodsTable().Find(method);
  if (!call) return false;
  (*call)();
  return true;
}

double Component::Now() const { return scene().Now(); }
float Component::DeltaTime() const { return scene().DeltaTime(); }

}  // namespace eng
