#include "core/RegisterComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "presentation/ImageArrayScript.h"
#include "presentation/MyTween.h"
#include "presentation/SpriteArrayScript.h"

namespace Orvane {

void RegisterGameComponents() {
  auto& registry = orvane::ComponentRegistry::Instance();
  (void)registry;
  registry.Add<Orvane::SpriteArrayScript>();
  registry.Add<Orvane::ImageArrayScript>();
  registry.Add<Orvane::MyTween>();
}

}  // namespace Orvane
