/*
 * Adds two component types to the shared registry; call it before anything looks them up there.
 */
#include "app/ProviderComponents.h"

#include "ads/HouseInterstitial.h"
#include "engine/ComponentRegistry.h"
#include "services/LeaderboardView.h"

namespace eng {

void RegisterProviderComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Add<HouseInterstitial>();
  r.Add<LeaderboardView>();
}

}  // namespace eng
