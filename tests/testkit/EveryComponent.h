#pragma once

#include "app/ProviderComponents.h"
#include "core/RegisterComponents.h"
#include "engine/ComponentRegistry.h"

namespace Orvane::testkit {

// The engine's, the providers' and the game's component types, as the app
// registers them, for scenes built from data.
inline void RegisterEveryComponent() {
  eng::RegisterEngineComponents();
  eng::RegisterProviderComponents();
  RegisterGameComponents();
}

}  // namespace Orvane::testkit
