#include "platform/engine/ComponentRegistry.h"

namespace orvane {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
  auto it = factories_.find(name);
  if (it == factories_.end()) return nullptr;
  auto c = it->second();
  c->typeName_ = it->first;
  return c;
}

std::string ComponentRegistry::KnownNames() const {
  std::string names;
  for (const auto& [name, factory] : factories_) names += (names.empty() ? "" : ", ") + name;
  return names;
}

}  // namespace orvane
