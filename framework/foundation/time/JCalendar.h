#pragma once

#include "framework/foundation/time/JDate.h"
#include "framework/foundation/time/JTimeZone.h"

namespace java::util {

// An instant read and set field by field, in the standard time of a zone.
class JCalendar {
 public:
  static constexpr int YEAR = 1;
  static constexpr int MONTH = 2;
  static constexpr int DATE = 5;
  static constexpr int DAY_OF_MONTH = 5;
  static constexpr int DAY_OF_YEAR = 6;
  static constexpr int DAY_OF_WEEK = 7;
  static constexpr int AM_PM = 9;
  static constexpr int HOUR = 10;
  static constexpr int HOUR_OF_DAY = 11;
  static constexpr int MINUTE = 12;
  static constexpr int SECOND = 13;
  static constexpr int MILLISECOND = 14;

  static constexpr int SUNDAY = 1, MONDAY = 2, TUESDAY = 3, WEDNESDAY = 4, THURSDAY = 5, FRIDAY = 6,
                       SATURDAY = 7;
  static constexpr int JANUARY = 0, FEBRUARY = 1, MARCH = 2, APRIL = 3, MAY = 4, JUNE = 5, JULY = 6,
                       AUGUST = 7, SEPTEMBER = 8, OCTOBER = 9, NOVEMBER = 10, DECEMBER = 11;
  static constexpr int AM = 0, PM = 1;

  // Now.
  JCalendar() : JCalendar(JTimeZone::GetDefault()) {}
  explicit JCalendar(const JTimeZone& zone) : date_(MakeRef<JDate>()), timezone_(zone) {}
  static JCalendar GetInstance() { return {}; }
  static JCalendar GetInstance(const JTimeZone& zone) { return JCalendar(zone); }
  // A copy has an instant of its own.
  JCalendar(const JCalendar& other) : timezone_(other.timezone_) { SetTime(*other.date_); }
  JCalendar& operator=(const JCalendar& other);

  int Get(int field) const;
  // Moves by the difference, so a value outside the field's range carries into the next.
  void Set(int field, int value);
  void Add(int field, int amount) { Set(field, Get(field) + amount); }
  void Set(int year, int month, int date);
  void Set(int year, int month, int date, int hourOfDay, int minute);
  void Set(int year, int month, int date, int hourOfDay, int minute, int second);
  // The first moment of 1970 in this zone.
  void Clear() { SetTimeInMillis(-timezone_.UtcOffset()); }

  JDate GetTime() const { return *date_; }
  void SetTime(const JDate& date) { date_ = MakeRef<JDate>(date); }
  // Stands on the caller's object from now on, and changes it.
  void SetTime(const Ref<JDate>& date) { date_ = date; }
  int64_t GetTimeInMillis() const { return date_->GetTime(); }
  void SetTimeInMillis(int64_t millis) { date_->SetTime(millis); }
  JTimeZone GetTimeZone() const { return timezone_.Clone(); }
  void SetTimeZone(const JTimeZone& zone) { timezone_ = zone; }

  bool After(const JCalendar& when) const { return GetTimeInMillis() > when.GetTimeInMillis(); }
  bool Before(const JCalendar& when) const { return when.After(*this); }
  bool Equals(const JCalendar& other) const { return *date_ == *other.date_; }

  // Fills in [YYYY] [YY] [MM] [M] [DD] [D], [HH] [H] [hh] [h] [ap] [mm] [m] [ss] [s] [ms], the
  // weekday [w] [we] [wj], the zone [tz] [tzs] [tzd] and the instant [date].
  String GetString(const String& format) const;

 private:
  DateTime WallTime() const;

  Ref<JDate> date_;
  JTimeZone timezone_;
};

}  // namespace java::util
