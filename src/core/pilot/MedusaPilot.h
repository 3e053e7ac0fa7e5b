#pragma once

#include <optional>

namespace eng {
class Scene;
}

namespace Orvane {

// Where the pilot wants the hero while Medusa fights: off the line of her
// gaze while it grows, in the open while she spins, and off the line of her
// charge once it is aimed. Nothing when she is not there or has nothing
// coming at him, so that the pilot's other rules decide.
std::optional<float> MedusaTargetHeight(eng::Scene& scene, float heroX, float heroY);

}  // namespace Orvane
