#pragma once

// The game reaches the engine through this short name: the run manager has a
// field called `orvane` (the hero), which would hide the engine's namespace
// inside its members.
namespace orvane {}
namespace Orvane {
namespace eng = ::orvane;
}  // namespace Orvane
