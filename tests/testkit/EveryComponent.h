#pragma once

#include "core/RegisterComponents.h"
#include "engine/ComponentRegistry.h"

namespace Orvane::testkit {

// The engine's and the game's component types, for scenes built from data.
inline void RegisterEveryComponent() {
  eng::RegisterEngineComponents();
  RegisterGameComponents();
}

}  // namespace Orvane::testkit
