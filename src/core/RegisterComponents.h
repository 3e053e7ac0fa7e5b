#pragma once

namespace Orvane {

// Makes every component type of the game known to the scene data reader.
void RegisterGameComponents();

}  // namespace Orvane
