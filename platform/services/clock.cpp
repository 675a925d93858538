/*
 * Converts between calendar fields and 100-nanosecond ticks, and tells the current local time in
 * either form. Both conversions go through a day count on years that begin in March, which puts
 * the leap day last, so a change to one needs the same change in the other. now builds on
 * now_ticks, which takes the machine's local time when the system flag is set and otherwise adds
 * the run's time to the start moment.
 */
#include "platform/services/clock.h"

#include <chrono>
#include <ctime>

#include "platform/core/run.h"

namespace platform {

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

// Days from 0001-01-01 in the proleptic Gregorian calendar.
std::int64_t days_from_civil(int y, int m, int d) {
  // January and February belong to the year before, so 0001-01-01 is year 0, day 306, and the
  // final subtraction of 306 gives 0.
  y -= m <= 2;
  // Integer division truncates toward zero; subtracting 399 first makes negative years round down.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 306;  // an epoch of our own; only differences are used
}

}  // namespace

std::int64_t Clock::ticks_of(const LocalDateTime& t) {
  std::int64_t days = days_from_civil(t.year, t.month, t.day) - days_from_civil(1, 1, 1);
  std::int64_t seconds = t.hour * 3600 + t.minute * 60 + t.second;
  return days * kTicksPerDay + seconds * kTicksPerSecond + t.millisecond * 10'000;
}

LocalDateTime Clock::from_ticks(std::int64_t ticks) {
  std::int64_t days = ticks / kTicksPerDay + days_from_civil(1, 1, 1);
  std::int64_t rest = ticks % kTicksPerDay;
  // civil_from_days
  days += 306;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t doe = days - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // mp counts months from March: 0 is March and 10 is January, whose calendar year is one more
  // than the shifted year.
  const std::int64_t mp = (5 * doy + 2) / 153;
  LocalDateTime t;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
  std::int64_t seconds = rest / kTicksPerSecond;
  t.hour = static_cast<int>(seconds / 3600);
  t.minute = static_cast<int>(seconds / 60 % 60);
  t.second = static_cast<int>(seconds % 60);
  t.millisecond = static_cast<int>(rest % kTicksPerSecond / 10'000);
  return t;
}

Clock::Clock(Run& run) : run_(run), start_ticks_(ticks_of({2026, 1, 1, 12, 0, 0, 0})) {}

void Clock::set_start(const LocalDateTime& start) {
  start_ticks_ = ticks_of(start);
}

std::int64_t Clock::now_ticks() const {
  if (system_) {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // std::tm counts years from 1900 and months from 0.
    return ticks_of({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                     local.tm_min, local.tm_sec, 0});
  }
  return start_ticks_ + static_cast<std::int64_t>(run_.time_exact() * kTicksPerSecond);
}

LocalDateTime Clock::now() const {
  return from_ticks(now_ticks());
}

}  // namespace platform
