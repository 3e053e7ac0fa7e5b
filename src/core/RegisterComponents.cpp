#include "core/RegisterComponents.h"

#include "platform/engine/ComponentRegistry.h"

namespace Orvane {

void RegisterGameComponents() {
  auto& registry = orvane::ComponentRegistry::Instance();
  (void)registry;
}

}  // namespace Orvane
