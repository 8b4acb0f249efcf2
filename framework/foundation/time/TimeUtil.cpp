/*
 * Supplies the current time, calendars in a chosen zone and the texts of durations. The zone is
 * shared by the process, guarded by a mutex and read from the device when first needed. The
 * duration texts drop fractions of a second, then split the rest into units from days down to
 * seconds.
 */
#include "framework/foundation/time/TimeUtil.h"

#include <algorithm>
#include <mutex>

#include "framework/foundation/text/StringUtil.h"
#include "framework/foundation/time/ClockTime.h"
#include "framework/foundation/time/JCalendar.h"
#include "framework/language/Language.h"
#include "platform/Clock.h"
#include "platform/Machine.h"

using java::util::JCalendar;
using java::util::JTimeZone;

namespace pivra::morla::util {
namespace {

std::mutex zoneMutex;
std::optional<JTimeZone> timezone_;

enum Unit { DAYS, HOURS, MINUTES, SECONDS, UNITS };
using UnitValues = FixedArray<int64_t, UNITS>;

constexpr UnitValues UNIT_SECONDS{86'400, 3'600, 60, 1};
constexpr FixedArray UNIT_TEXTS{"<0>日", "<0>時間", "<0>分", "<0>秒"};
// Days have no entry, as they cannot come second.
constexpr FixedArray SECOND_UNIT_TEXTS{"", "と<0>時間", "と<0>分", "と<0>秒"};

String TwoDigits(int value) { return StringUtil::Format(value, 2, u'0'); }

UnitValues SplitIntoUnits(int64_t time, int largest) {
  UnitValues values;
  int64_t rest = std::max<int64_t>(time, 0) / 1000;
  for (int unit = largest; unit < UNITS; unit++) {
    values[unit] = rest / UNIT_SECONDS[unit];
    rest %= UNIT_SECONDS[unit];
  }
  return values;
}

// The seconds, when all are 0.
int FirstUnit(const UnitValues& values) {
  int unit = DAYS;
  while (unit < SECONDS && values[unit] == 0) unit++;
  return unit;
}

// The unit that rounding works on: the `unitMax`-th from the first that is not 0, or none (-1).
int CutUnit(const UnitValues& cal, int unitMax) {
  // For 1 h 59 min 30 s in two units the first unit is hours (1), so the cut falls on minutes (2).
  const int cut = FirstUnit(cal) + unitMax - 1;
  return cal[FirstUnit(cal)] > 0 && unitMax >= 1 && cut < UNITS ? cut : -1;
}

// Rounds the cut unit up while anything below it would be lost. What lies below a unit that is
// rounded up becomes 0, so 1 h 59 min 30 s in two units reads 2 h, not 2 h 30 s.
void RoundUp(UnitValues& cal, UnitValues& times, const UnitValues& mul, int unitMax) {
  // The cut is worked out anew each round, because a carry can make a larger unit the first: 59
  // min 30 s in one unit becomes 60 min, then 1 h, and the cut moves to hours.
  for (int cut = CutUnit(cal, unitMax); cut >= 0; cut = CutUnit(cal, unitMax)) {
    // `times` holds the seconds left on reaching the unit. For 59 min 30 s that is 3570 against 59
    // * 60 = 3540, so 30 s would be lost and the minutes go up.
    if (cal[cut] * mul[cut] >= times[cut]) return;
    cal[cut]++;
    for (int unit = cut + 1; unit < UNITS; unit++) cal[unit] = times[unit] = 0;
    // A factor of 0 means that days are not in use, and hours then grow past 24 without a carry.
    if (cut > DAYS && mul[cut - 1] > 0 && cal[cut] * mul[cut] >= mul[cut - 1]) {
      cal[cut - 1]++;
      cal[cut] = times[cut] = 0;
    }
  }
}

}  // namespace

int64_t TimeUtil::GetTimeMillis() { return ClockTime::GetTime() + timeOffset_; }

float TimeUtil::GetTimeMillisF() {
  const int64_t now = platform::Machine::Current().clock().MonotonicMicros();
  // Set on the first call, which therefore returns 0. The subtraction is done in integers, before
  // the narrowing to float can cost precision.
  static const int64_t start = now;
  return static_cast<float>(now - start) / 1000;
}

JTimeZone TimeUtil::TimeZone() {
  const std::lock_guard lock(zoneMutex);
  if (!timezone_) timezone_ = JTimeZone::GetDefault();
  return *timezone_;
}

void TimeUtil::SetTimeZone(const std::optional<JTimeZone>& zone) {
  const std::lock_guard lock(zoneMutex);
  // An empty zone makes the next TimeZone() call read the device's again.
  timezone_ = zone;
}

Calendar TimeUtil::GetCalendar(int64_t time) {
  JCalendar cal(TimeZone());
  cal.SetTimeInMillis(std::max<int64_t>(time, 0));
  return Calendar(cal);
}

int64_t TimeUtil::GetCalendarTime(int year, int month, int day, int hour, int minute, int second,
                                  int ms) {
  JCalendar cal(TimeZone());
  // Callers count months from 1, JCalendar from 0.
  cal.Set(year, month - 1, day, hour, minute, second);
  cal.Set(JCalendar::MILLISECOND, ms);
  return cal.GetTimeInMillis();
}

String TimeUtil::GetTimeText(int64_t time, bool digital) {
  if (digital) {
    const TimeElements t = GetTimeElements(time);
    const String clock =
        TwoDigits(t.Hour()) + ":" + TwoDigits(t.Minute()) + ":" + TwoDigits(t.Second());
    return t.Days() > 0 ? String::Of(t.Days()) + "d " + clock : clock;
  }
  const UnitValues values = SplitIntoUnits(time, DAYS);
  const int first = FirstUnit(values);
  const String text = Language::LT(UNIT_TEXTS[first], values[first]);
  // The second unit is the one directly below the first, so 1 day 0 h 5 min reads as 1 day alone.
  // Returning here for seconds also keeps first + 1 inside the table.
  if (first == SECONDS || values[first + 1] == 0) return text;
  return text + Language::LT(SECOND_UNIT_TEXTS[first + 1], values[first + 1]);
}

String TimeUtil::GetTimeDigital(int64_t time, bool hour, bool minute) {
  const TimeElements t = GetTimeElements(time);
  if (t.Days() > 0) return GetTimeText(time, true);
  const String seconds = TwoDigits(t.Second());
  if (t.Hour() != 0 || hour)
    return String::Of(t.Hour()) + ":" + TwoDigits(t.Minute()) + ":" + seconds;
  if (t.Minute() != 0 || minute) return String::Of(t.Minute()) + ":" + seconds;
  return seconds;
}

String TimeUtil::GetTimeTextUnit(int64_t time, bool useDay, int unitMax, bool fig, char16_t fill) {
  // Made once: a change of language later does not reach them.
  static const FixedArray<String, UNITS> GetTimeTextUnit_Unit{
      Language::LT(UNIT_TEXTS[DAYS], ""), Language::LT(UNIT_TEXTS[HOURS], ""),
      Language::LT(UNIT_TEXTS[MINUTES], ""), Language::LT(UNIT_TEXTS[SECONDS], "")};
  // A factor of 0 takes days out, so 30 h stays 30 h instead of 1 day 6 h.
  const UnitValues GetTimeTextUnit_Mul{useDay ? UNIT_SECONDS[DAYS] : 0, UNIT_SECONDS[HOURS],
                                       UNIT_SECONDS[MINUTES], UNIT_SECONDS[SECONDS]};
  UnitValues GetTimeTextUnit_Cal;    // The value of each unit.
  UnitValues GetTimeTextUnit_Times;  // The seconds that are left at each unit.
  int64_t rest = std::max<int64_t>(time, 0) / 1000;
  for (int unit = DAYS; unit < UNITS; unit++) {
    // Skipping the unit leaves `rest` whole for the hours and avoids a division by 0.
    if (GetTimeTextUnit_Mul[unit] == 0) continue;
    GetTimeTextUnit_Cal[unit] = rest / GetTimeTextUnit_Mul[unit];
    GetTimeTextUnit_Times[unit] = rest;
    rest %= GetTimeTextUnit_Mul[unit];
  }
  RoundUp(GetTimeTextUnit_Cal, GetTimeTextUnit_Times, GetTimeTextUnit_Mul, unitMax);

  String text = "";
  for (int unit = DAYS, shown = 0; unit < UNITS && shown < unitMax; unit++) {
    const int64_t value = GetTimeTextUnit_Cal[unit];
    // A unit of 0 is passed over without counting towards unitMax, except behind a shown unit with
    // `fig`, or as the seconds when nothing has been shown, so that 0 still gives a text.
    if (value == 0 && !(fig && shown > 0) && !(shown == 0 && unit == SECONDS)) continue;
    if (shown > 0 && !Language::Japanese()) text += " ";
    const String number = fig && shown > 0 ? StringUtil::Format(value, 2, fill) : String::Of(value);
    text += Language::LT(GetTimeTextUnit_Unit[unit], number);
    shown++;
  }
  return text;
}

}  // namespace pivra::morla::util
