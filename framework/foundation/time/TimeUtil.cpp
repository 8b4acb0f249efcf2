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

void RoundUp(UnitValues& values, int largest, int unitMax) {
  if (unitMax < 1 || unitMax >= UNITS - FirstUnit(values)) return;
  const int cut = FirstUnit(values) + unitMax - 1;
  bool lost = false;
  for (int unit = cut + 1; unit < UNITS; unit++) lost |= std::exchange(values[unit], 0) != 0;
  if (!lost) return;
  values[cut]++;
  if (cut > largest && values[cut] * UNIT_SECONDS[cut] >= UNIT_SECONDS[cut - 1]) {
    values[cut] = 0;
    values[cut - 1]++;
  }
}

}  // namespace

int64_t TimeUtil::GetTimeMillis() { return ClockTime::GetTime() + timeOffset_; }

float TimeUtil::GetTimeMillisF() {
  const int64_t now = platform::Machine::Current().clock().MonotonicMicros();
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
  const int largest = useDay ? DAYS : HOURS;
  UnitValues values = SplitIntoUnits(time, largest);
  RoundUp(values, largest, unitMax);

  const int first = FirstUnit(values);
  String text = Language::LT(UNIT_TEXTS[first], values[first]);
  for (int unit = first + 1, shown = 1; unit < UNITS && shown < unitMax; unit++) {
    if (values[unit] == 0 && !fig) continue;
    if (!Language::Japanese()) text += " ";
    text += Language::LT(UNIT_TEXTS[unit], StringUtil::Format(values[unit], fig ? 2 : 1, fill));
    shown++;
  }
  return text;
}

}  // namespace pivra::morla::util
