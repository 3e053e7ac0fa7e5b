/*
 * Maps type names to factories, so that components can be made from a name alone.
 * RegisterEngineComponents has to run before any engine type is looked up.
 */
#include "engine/ComponentRegistry.h"

namespace eng {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
  auto it = factories_.find(name);
  if (it == factories_.end()) return nullptr;
  auto c = it->second();
  // A view of the map's own key, which stays put while other types are added; a view of the `name`
  // argument could outlive its text.
  c->typeName_ = it->first;
  return c;
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, factory] : factories_) names.push_back(name);
  return names;
}

std::string ComponentRegistry::KnownNames() const {
  std::string names;
  for (const std::string& name : Names()) names += (names.empty() ? "" : ", ") + name;
  return names;
}

}  // namespace eng

#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"
#include "engine/UiTween.h"

namespace eng {

// An engine type left out here cannot be created by name. Running this twice merely replaces the
// factories.
void RegisterEngineComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Add<SpriteRenderer>();
  r.Add<Camera>();
  r.Add<UiRect>();
  r.Add<UiImage>();
  r.Add<UiText>();
  r.Add<UiButton>();
  r.Add<UiFocusMarker>();
  r.Add<UiTween>();
  r.Add<BoxCollider>();
  r.Add<CircleCollider>();
  r.Add<PolygonCollider>();
  r.Add<AudioSource>();
}

}  // namespace eng
