#pragma once

#include <atomic>
#include <optional>

#include "framework/foundation/time/Calendar.h"
#include "framework/foundation/time/JTimeZone.h"
#include "framework/foundation/time/TimeElements.h"

namespace pivra::morla::util {

// The framework's "now", and the texts of durations. Times are in milliseconds, and a negative
// one counts as 0.
class TimeUtil {
 public:
  // The synchronised clock plus the offset.
  static int64_t GetTimeMillis();
  static int64_t TimeOffset() { return timeOffset_; }
  static void SetTimeOffset(int64_t offset) { timeOffset_ = offset; }
  // Time since the first call, with fractions of a millisecond.
  static float GetTimeMillisF();

  // The zone of the calendars below; the device's unless one is set.
  static java::util::JTimeZone TimeZone();
  static void SetTimeZone(const std::optional<java::util::JTimeZone>& zone);
  static Calendar GetCalendar() { return GetCalendar(GetTimeMillis()); }
  static Calendar GetCalendar(int64_t time);
  static int64_t GetCalendarTime(int year, int month, int day, int hour, int minute, int second,
                                 int ms);

  static TimeElements GetTimeElements(int64_t time) { return TimeElements(time < 0 ? 0 : time); }
  // The two largest units in words, or "1d 02:03:04".
  static String GetTimeText(int64_t time, bool digital = false);
  // "2:03:04", "3:04" or "04"; the flags keep hours or minutes that are 0.
  static String GetTimeDigital(int64_t time, bool hour, bool minute);
  // Rounded up to at most `unitMax` units. With `fig`, units behind the first are shown even when
  // 0, and padded to two places with `fill`.
  static String GetTimeTextUnit(int64_t time, bool useDay, int unitMax, bool fig, char16_t fill);

 private:
  static inline std::atomic<int64_t> timeOffset_ = 0;
};

}  // namespace pivra::morla::util
