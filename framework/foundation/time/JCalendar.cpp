/*
 * Keeps just an instant and a zone, and derives every field from them when asked. Get adds the
 * zone's offset to obtain a wall time and picks the field from it. Set works out how far the field
 * is from the wanted value, moves the wall time by that much and takes the offset off again. The
 * longer Set overloads call this one field by field, from the year downwards.
 */
#include "framework/foundation/time/JCalendar.h"

#include "framework/foundation/text/StringUtil.h"

using pivra::morla::util::StringUtil;

namespace java::util {
namespace {

// Both tables are indexed by DateTime::DayOfWeek, so Sunday must stay first.
constexpr FixedArray ENGLISH_WEEKDAYS{"Sun.", "Mon.", "Tue.", "Wed.", "Thu.", "Fri.", "Sat."};
constexpr FixedArray JAPANESE_WEEKDAYS{"日", "月", "火", "水", "木", "金", "土"};

// For the fields whose steps are all equally long.
int64_t MillisPerStep(int field) {
  switch (field) {
    case JCalendar::AM_PM: return 12 * MILLIS_PER_HOUR;
    case JCalendar::HOUR:
    case JCalendar::HOUR_OF_DAY: return MILLIS_PER_HOUR;
    case JCalendar::MINUTE: return MILLIS_PER_MINUTE;
    case JCalendar::SECOND: return MILLIS_PER_SECOND;
    case JCalendar::MILLISECOND: return 1;
    // The day fields DATE, DAY_OF_YEAR and DAY_OF_WEEK end here. An unknown field does not,
    // because Set calls Get first and that throws.
    default: return MILLIS_PER_DAY;
  }
}

}  // namespace

JCalendar& JCalendar::operator=(const JCalendar& other) {
  timezone_ = other.timezone_;
  // Passing the JDate itself makes a new one. Passing the Ref would tie both calendars to one
  // instant.
  SetTime(*other.date_);
  return *this;
}

DateTime JCalendar::WallTime() const {
  // With an offset of nine hours, instant 0 reads as 09:00 on 1 January 1970.
  return DateTime::FromMillis(date_->GetTime() + timezone_.UtcOffset());
}

int JCalendar::Get(int field) const {
  const DateTime wall = WallTime();
  switch (field) {
    case YEAR: return wall.Year;
    case MONTH: return wall.Month - 1;
    case DATE: return wall.Day;
    case DAY_OF_YEAR: return wall.DayOfYear();
    case DAY_OF_WEEK: return SUNDAY + wall.DayOfWeek();
    case AM_PM: return wall.Hour > 11 ? PM : AM;
    // Noon and midnight both give 0, and AM_PM tells them apart.
    case HOUR: return wall.Hour % 12;
    case HOUR_OF_DAY: return wall.Hour;
    case MINUTE: return wall.Minute;
    case SECOND: return wall.Second;
    case MILLISECOND: return wall.Millisecond;
    default: throw NotSupportedException(String("A calendar has no field ") + field + ".");
  }
}

void JCalendar::Set(int field, int value) {
  // On 10 January, setting DATE to 32 makes 22 steps and lands on 1 February. The widening keeps
  // the subtraction from overflowing int.
  const int64_t steps = int64_t{value} - Get(field);
  const DateTime wall = WallTime();
  // Years and months vary in length, so they go through AddMonths, which may shorten the day:
  // MONTH set to FEBRUARY on 31 January 2023 gives the 28th.
  const DateTime moved = field == YEAR || field == MONTH
                             ? wall.AddMonths(field == YEAR ? steps * 12 : steps)
                             : DateTime::FromMillis(wall.ToMillis() + steps * MillisPerStep(field));
  date_->SetTime(moved.ToMillis() - timezone_.UtcOffset());
}

void JCalendar::Set(int year, int month, int date) {
  Set(YEAR, year);
  Set(MONTH, month);
  // The day must come last, when its month is in place. Set first, going from 10 February 2023 to
  // 31 March would carry 31 into 3 March and stay there.
  Set(DATE, date);
}

// Seconds and milliseconds keep their former values.
void JCalendar::Set(int year, int month, int date, int hourOfDay, int minute) {
  Set(year, month, date);
  Set(HOUR_OF_DAY, hourOfDay);
  Set(MINUTE, minute);
}

// The milliseconds are left as they were, so a caller who needs a whole second sets them too.
void JCalendar::Set(int year, int month, int date, int hourOfDay, int minute, int second) {
  Set(year, month, date, hourOfDay, minute);
  Set(SECOND, second);
}

String JCalendar::GetString(const String& format) const {
  // Read once, so that all the date and time tokens describe the same moment.
  const DateTime wall = WallTime();
  const auto digits = [](int64_t value, int width) {
    return StringUtil::Format(value, width, u'0');
  };
  const std::pair<const char*, String> tokens[] = {
      {"[YYYY]", digits(wall.Year, 4)},
      {"[YY]", digits(wall.Year % 100, 2)},
      {"[MM]", digits(wall.Month, 2)},
      {"[M]", digits(wall.Month, 1)},
      {"[DD]", digits(wall.Day, 2)},
      {"[D]", digits(wall.Day, 1)},
      {"[HH]", digits(wall.Hour, 2)},
      {"[H]", digits(wall.Hour, 1)},
      {"[hh]", digits(wall.Hour % 12, 2)},
      {"[h]", digits(wall.Hour % 12, 1)},
      {"[ap]", wall.Hour > 11 ? "PM" : "AM"},
      {"[mm]", digits(wall.Minute, 2)},
      {"[m]", digits(wall.Minute, 1)},
      {"[ss]", digits(wall.Second, 2)},
      {"[s]", digits(wall.Second, 1)},
      {"[ms]", digits(wall.Millisecond, 3)},
      {"[w]", ENGLISH_WEEKDAYS[wall.DayOfWeek()]},
      {"[we]", ENGLISH_WEEKDAYS[wall.DayOfWeek()]},
      {"[wj]", JAPANESE_WEEKDAYS[wall.DayOfWeek()]},
      {"[tz]", timezone_.GetID()},
      {"[tzs]", timezone_.GetID()},
      {"[tzd]", timezone_.GetID()},
      {"[date]", digits(GetTimeInMillis(), 1)},
  };
  String text = format;
  // The brackets belong to the token, so "[M]" cannot match inside "[MM]". Text that matches no
  // token stays as it is.
  for (const auto& [token, value] : tokens) text = text.Replace(token, value);
  return text;
}

}  // namespace java::util
