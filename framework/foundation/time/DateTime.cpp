/*
 * Converts between milliseconds and calendar parts by means of std::chrono, and moves dates by
 * months. FromMillis splits an instant into a midnight and the time since it, and ToMillis adds
 * the two up again. No zone is applied anywhere here; callers add or subtract an offset
 * themselves.
 */
#include "framework/foundation/time/DateTime.h"

#include <algorithm>
#include <chrono>

namespace chrono = std::chrono;

namespace java::util {
namespace {

constexpr int64_t FIRST_MILLIS = -62'135'596'800'000;  // 0001-01-01 00:00:00.000
constexpr int64_t LAST_MILLIS = 253'402'300'799'999;   // 9999-12-31 23:59:59.999

[[noreturn]] void ThrowOutOfRange() {
  throw ArgumentOutOfRangeException("The date lies outside the years 1 to 9999.");
}

// A day beyond the month's end counts on into the next month: 30 February 2023 becomes 2 March.
chrono::sys_days DaysOf(int year, int month, int day) { return chrono::year(year) / month / day; }

}  // namespace

DateTime DateTime::FromMillis(int64_t millis) {
  if (millis < FIRST_MILLIS || millis > LAST_MILLIS) ThrowOutOfRange();
  const chrono::sys_time<chrono::milliseconds> instant{chrono::milliseconds(millis)};
  // Rounds down, not towards zero, so that times before 1970 get the right day: -1 ms is
  // 1969-12-31 with 23:59:59.999 left over.
  const auto midnight = chrono::floor<chrono::days>(instant);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(instant - midnight);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count()),
          static_cast<int>(time.subseconds().count())};
}

int64_t DateTime::ToMillis() const {
  return DaysOf(Year, Month, Day).time_since_epoch().count() * MILLIS_PER_DAY +
         Hour * MILLIS_PER_HOUR + Minute * MILLIS_PER_MINUTE + Second * MILLIS_PER_SECOND +
         Millisecond;
}

DateTime DateTime::AddMonths(int64_t months) const {
  // Months since year 0, with January as 0. November 2024 plus 3 is 24298 + 3 = 24301, which
  // divides into year 2025 and remainder 1, February.
  const int64_t total = int64_t{Year} * 12 + Month - 1 + months;
  // Checked while still in 64 bits, before the casts to int; 12 is January of year 1.
  if (total < 1 * 12 || total >= 10'000 * 12) ThrowOutOfRange();
  DateTime moved = *this;
  moved.Year = static_cast<int>(total / 12);
  moved.Month = static_cast<int>(total % 12) + 1;
  // 31 January plus one month becomes 29 February in 2024 and 28 February in 2023.
  const auto lastDay = (chrono::year(moved.Year) / moved.Month / chrono::last).day();
  moved.Day = std::min(Day, static_cast<int>(static_cast<unsigned>(lastDay)));
  return moved;
}

int DateTime::DayOfYear() const {
  return static_cast<int>((DaysOf(Year, Month, Day) - DaysOf(Year, 1, 1)).count()) + 1;
}

int DateTime::DayOfWeek() const {
  return static_cast<int>(chrono::weekday(DaysOf(Year, Month, Day)).c_encoding());
}

}  // namespace java::util
