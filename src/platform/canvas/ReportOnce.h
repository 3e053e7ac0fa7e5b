#pragma once

#include <string>

namespace eng {

// Prints `message` on stderr the first time this process sees it, so a broken
// asset drawn every frame is named once instead of flooding the log.
void ReportOnce(const std::string& message);

}  // namespace eng
