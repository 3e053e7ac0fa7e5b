#pragma once

#include <memory>

#include "engine/Backend.h"

namespace eng {

// The game in a web page: SDL's window backend draws into the page's canvas
// and takes its input, while the page turns the frame loop once per
// animation frame, asks the game's dialogs in a dialog of its own and opens
// links in a new tab.
std::unique_ptr<Backend> MakeBrowserBackend(std::unique_ptr<Backend> canvas);

}  // namespace eng
