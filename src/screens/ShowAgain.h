#pragma once

#include "engine/GameObject.h"

namespace Orvane {

// Hides then shows an object, which restarts whatever the scene animates on
// it when it is shown (a help line that pops up again, a pet that bounces in).
void ShowAgain(eng::GameObject& object);

}  // namespace Orvane
