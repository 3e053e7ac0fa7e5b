#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace eng {

// The component types the scene data may name, each with its factory.
class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  // Registers T under its kTypeName.
  template <class T>
  void Add() {
    factories_[std::string(T::kTypeName)] = [] { return std::unique_ptr<Component>(new T()); };
  }
  // Null when no type has that name.
  std::unique_ptr<Component> Create(std::string_view name) const;
  // Every registered name, in alphabetical order.
  std::vector<std::string> Names() const;
  std::string KnownNames() const;

 private:
  std::map<std::string, std::function<std::unique_ptr<Component>()>, std::less<>> factories_;
};

// The engine's own component types (renderers, interface, colliders, audio, tweens).
void RegisterEngineComponents();

}  // namespace eng
