#include "engine/Calendar.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <optional>
#include <string>

namespace eng {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// Runs every case as if the player lived at UTC+14 (Kiritimati), where local
// dates differ from UTC for ten hours of each day. Spelled as a POSIX rule so
// no time zone database is needed.
class CalendarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = ::getenv("TZ")) savedZone_ = old;
    ::setenv("TZ", "<+14>-14", 1);
    ::tzset();
  }
  void TearDown() override {
    if (savedZone_) {
      ::setenv("TZ", savedZone_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

  static int LocalDayOfYear(system_clock::time_point instant) {
    const time_t seconds = system_clock::to_time_t(instant);
    tm local{};
    ::localtime_r(&seconds, &local);
    return local.tm_yday + 1;
  }

 private:
  std::optional<std::string> savedZone_;
};

TEST_F(CalendarTest, CountsDaysOfTheUtcYear) {
  struct Case {
    const char* what;
    system_clock::time_point instant;
    int expected;
  };
  const Case cases[] = {
      {"1 January", sys_days{2025y / January / 1} + 9h, 1},
      {"29 February", sys_days{2024y / February / 29} + 12h, 60},
      {"1 March after a leap day", sys_days{2024y / March / 1}, 61},
      {"1 March of a normal year", sys_days{2023y / March / 1}, 60},
      {"31 December of a leap year", sys_days{2024y / December / 31} + 23h + 59min + 59s, 366},
      {"31 December of a normal year", sys_days{2023y / December / 31} + 5h, 365},
      {"31 December of 2100, not a leap year", sys_days{2100y / December / 31}, 365},
      {"31 December before the epoch", sys_days{1969y / December / 31} + 18h, 365},
  };
  for (const Case& c : cases) EXPECT_EQ(UtcDayOfYear(c.instant), c.expected) << c.what;
}

TEST_F(CalendarTest, TurnsOverAtUtcMidnightNotLocalMidnight) {
  const system_clock::time_point utcMidnight = sys_days{2024y / July / 1};
  const system_clock::time_point justBefore = utcMidnight - 1ms;

  EXPECT_EQ(UtcDayOfYear(justBefore), 182);
  EXPECT_EQ(UtcDayOfYear(utcMidnight), 183);
  // Both instants are the afternoon of 1 July locally, so a local-time answer
  // would have said 183 twice.
  ASSERT_EQ(LocalDayOfYear(justBefore), 183);
  ASSERT_EQ(LocalDayOfYear(utcMidnight), 183);
}

}  // namespace
}  // namespace eng
