#pragma once

#include <optional>

namespace eng {
class Scene;
}

namespace Orvane {

// Where the hero should fly while Argus is on the field, or nothing when he
// is not. His beams cross the whole field at the height of the eye that
// fires them, and an eye gives half a second's warning, shut and swelling,
// before it fires: the pilot watches the eyes as a player would, never
// crosses the line of an eye that is about to fire or firing, and between
// those lines keeps as far from every eye as it can.
std::optional<float> ArgusTargetHeight(eng::Scene& scene, float heroY, float heroSpeed);

}  // namespace Orvane
