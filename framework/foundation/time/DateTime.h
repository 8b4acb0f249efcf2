#pragma once

#include "framework/foundation/Core.h"

namespace java::util {

inline constexpr int64_t MILLIS_PER_SECOND = 1000;
inline constexpr int64_t MILLIS_PER_MINUTE = 60 * MILLIS_PER_SECOND;
inline constexpr int64_t MILLIS_PER_HOUR = 60 * MILLIS_PER_MINUTE;
inline constexpr int64_t MILLIS_PER_DAY = 24 * MILLIS_PER_HOUR;

// What a clock and a Gregorian calendar on some wall read, from year 1 to year 9999. Anything
// outside that is an ArgumentOutOfRangeException.
struct DateTime {
  // Both count from 1970-01-01 00:00 on the same wall.
  static DateTime FromMillis(int64_t millis);
  int64_t ToMillis() const;

  // A day that the new month lacks becomes its last.
  DateTime AddMonths(int64_t months) const;
  int DayOfYear() const;
  // 0 is Sunday.
  int DayOfWeek() const;

  int Year = 1970;
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int Millisecond = 0;
  bool Utc = false;  // Otherwise it is local time.
};

}  // namespace java::util
