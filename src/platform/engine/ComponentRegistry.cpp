#include "platform/engine/ComponentRegistry.h"

namespace eng {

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

}  // namespace eng

#include "platform/ads/HouseInterstitial.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Collider.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Ui.h"
#include "platform/engine/UiTween.h"
#include "platform/services/LeaderboardView.h"

namespace eng {

void RegisterEngineComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Add<SpriteRenderer>();
  r.Add<Camera>();
  r.Add<UiRect>();
  r.Add<UiImage>();
  r.Add<UiText>();
  r.Add<UiButton>();
  r.Add<UiTween>();
  r.Add<BoxCollider>();
  r.Add<CircleCollider>();
  r.Add<PolygonCollider>();
  r.Add<AudioSource>();
  r.Add<HouseInterstitial>();
  r.Add<LeaderboardView>();
}

}  // namespace eng
