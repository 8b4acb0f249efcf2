/*
 * Normalises date parts by sending them through a JCalendar and reading them back. Each setter
 * reaches Rebuild, which changes one part of a copy and constructs the whole value again.
 */
#include "framework/foundation/time/Calendar.h"

#include "framework/foundation/time/JCalendar.h"
#include "framework/foundation/time/TimeUtil.h"

using java::util::JCalendar;

namespace pivra::morla::util {

Calendar::Calendar(int year, int month, int day, int hour, int minute, int second, int milisecond) {
  JCalendar cal;
  // JCalendar counts months from 0, so January goes in as 0 and the other constructor adds the 1
  // back.
  cal.Set(year, month - 1, day, hour, minute, second);
  // Without this the milliseconds of the present moment would remain, as `cal` starts at now.
  cal.Set(JCalendar::MILLISECOND, milisecond);
  *this = Calendar(cal);
}

Calendar::Calendar(const JCalendar& cal)
    : date_{cal.Get(JCalendar::YEAR),       cal.Get(JCalendar::MONTH) + 1,
            cal.Get(JCalendar::DATE),       cal.Get(JCalendar::HOUR_OF_DAY),
            cal.Get(JCalendar::MINUTE),     cal.Get(JCalendar::SECOND),
            cal.Get(JCalendar::MILLISECOND)} {}

int64_t Calendar::GetTime() const {
  return TimeUtil::GetCalendarTime(Year(), Month(), Day(), Hour(), Minute(), Second(),
                                   Milisecond());
}

void Calendar::Rebuild(int DateTime::*part, int value) {
  DateTime d = date_;
  // The other parts are kept as they are, so month 2 set on 31 January 2023 asks for 31 February
  // and yields 3 March.
  d.*part = value;
  *this = Calendar(d.Year, d.Month, d.Day, d.Hour, d.Minute, d.Second, d.Millisecond);
}

}  // namespace pivra::morla::util
