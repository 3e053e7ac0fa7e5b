#pragma once

namespace eng {

// The component types of the providers this build ships with: our own
// interstitial card and leaderboards view. They live beside the engine, not
// in it, so the app registers them next to the engine's own.
void RegisterProviderComponents();

}  // namespace eng
