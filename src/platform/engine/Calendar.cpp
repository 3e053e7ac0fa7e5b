#include "engine/Calendar.h"

namespace eng {

int UtcDayOfYear(std::chrono::system_clock::time_point now) {
  using namespace std::chrono;
  // system_clock counts from the UTC epoch, so whole days from it are UTC days.
  const sys_days today = floor<days>(now);
  const sys_days newYear = year_month_day(today).year() / January / 1;
  return static_cast<int>((today - newYear).count()) + 1;
}

}  // namespace eng
