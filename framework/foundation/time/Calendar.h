#pragma once

#include "framework/foundation/time/DateTime.h"

namespace java::util {
class JCalendar;
}

namespace pivra::morla::util {

// A date and a time of day as a plain value. Months count from 1, and weekdays from 0 for Sunday.
// A part that is set outside its range carries into the larger ones.
class Calendar {
  using DateTime = java::util::DateTime;

 public:
  Calendar(int year, int month, int day, int hour, int minute, int second, int milisecond);
  explicit Calendar(const java::util::JCalendar& cal);

  // The instant at which TimeUtil's zone reads this.
  int64_t GetTime() const;

  int Year() const { return date_.Year; }
  int Month() const { return date_.Month; }
  int Day() const { return date_.Day; }
  int Hour() const { return date_.Hour; }
  int Minute() const { return date_.Minute; }
  int Second() const { return date_.Second; }
  int Milisecond() const { return date_.Millisecond; }
  int DeyOfWeek() const { return date_.DayOfWeek(); }

  void SetYear(int value) { Rebuild(&DateTime::Year, value); }
  void SetMonth(int value) { Rebuild(&DateTime::Month, value); }
  void SetDay(int value) { Rebuild(&DateTime::Day, value); }
  void SetHour(int value) { Rebuild(&DateTime::Hour, value); }
  void SetMinute(int value) { Rebuild(&DateTime::Minute, value); }
  void SetSecond(int value) { Rebuild(&DateTime::Second, value); }
  void SetMilisecond(int value) { Rebuild(&DateTime::Millisecond, value); }
  // Moves forward to the next such day, if this is none.
  void SetDeyOfWeek(int value) { SetDay(Day() + (value - DeyOfWeek() + 7) % 7); }

 private:
  void Rebuild(int DateTime::*part, int value);

  DateTime date_;
};

}  // namespace pivra::morla::util
