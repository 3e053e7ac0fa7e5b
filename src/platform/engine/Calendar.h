#pragma once

#include <chrono>

namespace eng {

// Day of the year, 1..366, by the UTC date: the same answer for every player
// at the same instant, whatever their time zone.
int UtcDayOfYear(std::chrono::system_clock::time_point now);

}  // namespace eng
