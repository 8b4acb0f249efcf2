/*
 * Checks calendar fields, carries between units and the texts for durations, with times given in
 * milliseconds. Zones have one fixed offset the whole year, so a local time is the instant plus
 * that offset. Setting a field past its range moves the larger fields along. The two calendar
 * classes count differently: JCalendar has January as 0, the other Calendar has it as 1.
 */
#include <gtest/gtest.h>

#include "framework/foundation/time/Calendar.h"
#include "framework/foundation/time/JCalendar.h"
#include "framework/foundation/time/JLocale.h"
#include "framework/foundation/time/TimeElements.h"
#include "framework/foundation/time/TimeUtil.h"
#include "framework/language/Language.h"
#include "tests/support/MachineTest.h"

using java::util::JCalendar;
using java::util::JDate;
using java::util::JTimeZone;
using pivra::morla::util::TimeElements;
using pivra::morla::util::TimeUtil;

namespace {

constexpr int64_t DAY = 86'400'000;

JCalendar At(const char* zone, int64_t millis) {
  JCalendar calendar{JTimeZone(zone)};
  calendar.SetTimeInMillis(millis);
  return calendar;
}

TEST(JCalendar, ReadsFieldsInTheZonesStandardTime) {
  const JCalendar tokyo = At("Asia/Tokyo", 0);
  const struct {
    // Instant 0 is midnight UTC, which is 9 in the morning in Tokyo. Months count from 0 and
    // weekdays from Sunday as 1, so 5 is Thursday.
    int field, value;
  } fields[] = {{JCalendar::YEAR, 1970},     {JCalendar::MONTH, 0},       {JCalendar::DATE, 1},
                {JCalendar::HOUR_OF_DAY, 9}, {JCalendar::DAY_OF_WEEK, 5}, {JCalendar::AM_PM, 0}};
  for (const auto& f : fields) EXPECT_EQ(tokyo.Get(f.field), f.value) << f.field;

  // Summer and winter read alike: there is no daylight saving.
  EXPECT_EQ(At("America/New_York", 200 * DAY).Get(JCalendar::HOUR_OF_DAY), 19);
  // Five hours behind midnight is 19 o'clock on the day before.
  EXPECT_EQ(At("America/New_York", 0).Get(JCalendar::HOUR_OF_DAY), 19);
  EXPECT_EQ(JTimeZone("America/New_York").UtcOffset(), -18'000'000);
  EXPECT_EQ(JTimeZone("Asia/Kathmandu").UtcOffset(), 20'700'000);
  // Offsets need not be whole hours: this one is 3 h 7 min, 187 * 60000 ms. The one before is 5 h
  // 45 min and the next is -4 h 30 min.
  EXPECT_EQ(JTimeZone("Mideast/Riyadh88").UtcOffset(), 11'220'000);
  EXPECT_EQ(JTimeZone("America/Caracas").UtcOffset(), -16'200'000);
}

TEST(JCalendar, SetCarriesIntoTheNextField) {
  JCalendar calendar{JTimeZone("UTC")};
  calendar.Set(2023, JCalendar::JANUARY, 31);
  // February has no 31st, so the day is drawn back to the month's last, 28 here and 29 in the leap
  // year below, and does not spill into March.
  calendar.Set(JCalendar::MONTH, JCalendar::FEBRUARY);
  EXPECT_EQ(calendar.Get(JCalendar::DATE), 28);
  calendar.Set(2024, JCalendar::JANUARY, 31);
  calendar.Set(JCalendar::MONTH, JCalendar::FEBRUARY);
  EXPECT_EQ(calendar.Get(JCalendar::DATE), 29);
  // Day 0 is the day before the 1st, so February goes back to 31 January.
  calendar.Set(JCalendar::DATE, 0);
  EXPECT_EQ(calendar.Get(JCalendar::MONTH), JCalendar::JANUARY);
  EXPECT_EQ(calendar.Get(JCalendar::DATE), 31);

  calendar.Set(2024, JCalendar::MARCH, 5, 8, 7, 9);
  // The call above has no argument for milliseconds, so they are set separately.
  calendar.Set(JCalendar::MILLISECOND, 7);
  EXPECT_EQ(calendar.GetString("[YYYY]/[MM]/[DD] [HH]:[mm]:[ss] [YY] [ms]"),
            "2024/03/05 08:07:09 24 007");
  calendar.Set(JCalendar::HOUR_OF_DAY, 15);
  EXPECT_EQ(calendar.GetString("[h][ap]"), "3PM");
  calendar.Set(JCalendar::HOUR_OF_DAY, 12);
  // Noon is hour 0 of the afternoon on the 12-hour clock. Switching to AM keeps that hour, which
  // turns 12 into 0.
  EXPECT_EQ(calendar.Get(JCalendar::HOUR), 0);
  EXPECT_EQ(calendar.Get(JCalendar::AM_PM), JCalendar::PM);
  calendar.Set(JCalendar::AM_PM, JCalendar::AM);
  EXPECT_EQ(calendar.Get(JCalendar::HOUR_OF_DAY), 0);
}

TEST(JCalendar, ClearGoesToTheFirstMomentOf1970AnywhereOnEarth) {
  // Pacific/Kiritimati is 14 hours ahead of UTC and Etc/GMT+12, whose sign is reversed by
  // convention, 12 behind. Clear must therefore give local midnight, not instant 0, which would
  // read as 14:00 or as the day before.
  for (const char* zone : {"America/Los_Angeles", "Pacific/Kiritimati", "UTC", "Etc/GMT+12"}) {
    JCalendar calendar = At(zone, 1'700'000'000'000);
    calendar.Clear();
    EXPECT_EQ(calendar.GetString("[YYYY]-[MM]-[DD] [HH]:[mm]:[ss].[ms]"), "1970-01-01 00:00:00.000")
        << zone;
  }
}

TEST(JDate, InstantsOnDifferentDaysDiffer) {
  // Both instants have the same time of day, so a comparison of the clock fields alone would call
  // them equal.
  EXPECT_FALSE(JDate(1000).Equals(JDate(DAY + 1000)));
  EXPECT_TRUE(JDate(DAY + 1000).Equals(JDate(DAY + 1000)));
  EXPECT_FALSE(At("UTC", 0).Equals(At("UTC", DAY)));
}

TEST(TimeElements, SplitsAndCarries) {
  // One of each unit: 86400000 + 3600000 + 60000 + 1000 + 1.
  TimeElements t(90'061'001);
  EXPECT_EQ(t.Days(), 1);
  EXPECT_EQ(t.Hour(), 1);
  EXPECT_EQ(t.Milisecond(), 1);
  EXPECT_EQ(t.GetTime(), 90'061'001);
  // 30 hours are a day and 6 hours, so the day goes from 1 to 2 while the minute stays.
  t.SetHour(30);
  EXPECT_EQ(t.Days(), 2);
  EXPECT_EQ(t.Hour(), 6);
  EXPECT_EQ(t.Minute(), 1);
  // 75 seconds carry one minute: 1 + 1 = 2, with 15 left.
  t.SetSecond(75);
  EXPECT_EQ(t.Minute(), 2);
  EXPECT_EQ(t.Second(), 15);
}

TEST(Calendar, AWeekdayMovesTheDateForward) {
  pivra::morla::util::Calendar wednesday(2024, 3, 6, 12, 0, 0, 0);
  EXPECT_EQ(wednesday.DeyOfWeek(), 3);
  wednesday.SetDeyOfWeek(3);
  EXPECT_EQ(wednesday.Day(), 6);
  // 6 March 2024 is a Wednesday, weekday 3. Monday is sought forward, so the result is the 11th
  // and not the 4th; asking for the current weekday above moved nothing.
  wednesday.SetDeyOfWeek(1);
  EXPECT_EQ(wednesday.Day(), 11);
  // The 60th second carries through minute, hour, day and month into the new year.
  pivra::morla::util::Calendar carried(2024, 12, 31, 23, 59, 60, 0);
  EXPECT_EQ(carried.Year(), 2025);
  EXPECT_EQ(carried.Month(), 1);
}

TEST(JLocale, PrintsLanguageAndCountry) {
  EXPECT_EQ(java::util::JLocale("en", "US").ToString(), "en-US");
  EXPECT_EQ(java::util::JLocale("ja").ToString(), "ja");
  EXPECT_TRUE(java::util::JLocale::JAPAN.Equals(java::util::JLocale("ja", "JP")));
}

class TimeTexts : public test::MachineTest {};

TEST_F(TimeTexts, DurationsReadAsTheirUnits) {
  const String space = pivra::morla::util::Language::Japanese() ? "" : " ";
  // Two units at most, and the rest is dropped: the minute and second in 1 d 1 h 1 min 1 s do not
  // show.
  EXPECT_EQ(TimeUtil::GetTimeText(90'061'000), "1日と1時間");
  EXPECT_EQ(TimeUtil::GetTimeText(3'600'000), "1時間");
  EXPECT_EQ(TimeUtil::GetTimeText(-5), "0秒");
  // One millisecond short of a day is cut to the second and not rounded up.
  EXPECT_EQ(TimeUtil::GetTimeText(86'399'999, true), "23:59:59");
  EXPECT_EQ(TimeUtil::GetTimeText(86'400'000, true), "1d 00:00:00");
  // Hours are left out when they are 0 unless the first flag is set, and below a minute the
  // seconds stand alone with two digits.
  EXPECT_EQ(TimeUtil::GetTimeDigital(3'723'000, false, false), "1:02:03");
  EXPECT_EQ(TimeUtil::GetTimeDigital(63'000, false, false), "1:03");
  EXPECT_EQ(TimeUtil::GetTimeDigital(63'000, true, false), "0:01:03");
  EXPECT_EQ(TimeUtil::GetTimeDigital(5'000, false, false), "05");

  // Here the last unit shown is rounded up: 1 d 1 h 1 min 1 s in two units is 1 day 2 hours. The
  // carry can reach a larger unit, so 59 min 30 s in one unit becomes 1 hour and 23 h 59 min 30 s
  // becomes 1 day. Without days the hours run past 24. With fig, units of 0 are kept and numbers
  // padded to two places; without it they are left out.
  const struct {
    int64_t time;
    bool useDay;
    int unitMax;
    bool fig;
    String text;
  } units[] = {
      {90'061'000, true, 2, false, "1日" + space + "2時間"},
      {3'570'000, true, 1, false, "1時間"},
      {0, true, 2, false, "0秒"},
      {7'170'000, true, 2, false, "2時間"},  // 1 h 59 min 30 s: nothing below the carry
      {3'605'000, true, 3, true, "1時間" + space + "00分" + space + "05秒"},
      {90'000'000, false, 1, false, "25時間"},
      {86'370'000, true, 1, false, "1日"},
      {3'605'000, true, 3, false, "1時間" + space + "5秒"},
  };
  for (const auto& u : units) {
    EXPECT_EQ(TimeUtil::GetTimeTextUnit(u.time, u.useDay, u.unitMax, u.fig, u'0'), u.text)
        << u.time;
  }
}

}  // namespace
