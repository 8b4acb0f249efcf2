/*
 * Wraps a single count of milliseconds from which the parts are worked out on request, so they
 * cannot disagree with the total.
 */
#pragma once

#include "framework/foundation/time/DateTime.h"

namespace pivra::morla::util {

// A duration in days, hours, minutes, seconds and milliseconds. A part that is set too large
// carries into the larger ones.
class TimeElements {
  static constexpr int64_t DAY = java::util::MILLIS_PER_DAY;
  static constexpr int64_t HOUR = java::util::MILLIS_PER_HOUR;
  static constexpr int64_t MINUTE = java::util::MILLIS_PER_MINUTE;
  static constexpr int64_t SECOND = java::util::MILLIS_PER_SECOND;

 public:
  constexpr explicit TimeElements(int64_t milis = 0) : milis_(milis) {}

  constexpr int64_t GetTime() const { return milis_; }
  // Not wrapped as the smaller parts are: 49 h is 2 days and 1 hour.
  constexpr int Days() const { return static_cast<int>(milis_ / DAY); }
  constexpr int Hour() const { return static_cast<int>(milis_ / HOUR % 24); }
  constexpr int Minute() const { return static_cast<int>(milis_ / MINUTE % 60); }
  constexpr int Second() const { return static_cast<int>(milis_ / SECOND % 60); }
  constexpr int Milisecond() const { return static_cast<int>(milis_ % SECOND); }

  // The setters add the difference to the present part, which leaves the other parts alone while
  // the value is in range. SetMinute(90) on 1 h 10 min adds 80 min and gives 2 h 30 min.
  constexpr void SetDays(int value) { milis_ += (value - Days()) * DAY; }
  constexpr void SetHour(int value) { milis_ += (value - Hour()) * HOUR; }
  constexpr void SetMinute(int value) { milis_ += (value - Minute()) * MINUTE; }
  constexpr void SetSecond(int value) { milis_ += (value - Second()) * SECOND; }
  constexpr void SetMilisecond(int value) { milis_ += value - Milisecond(); }

 private:
  int64_t milis_;
};

}  // namespace pivra::morla::util
