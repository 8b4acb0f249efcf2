#pragma once

#include "framework/foundation/time/DateTime.h"

namespace java::util {

// An instant: milliseconds since 1970-01-01 00:00 UTC.
class JDate {
 public:
  static constexpr DateTime UNIX_TIME{.Utc = true};

  // Now.
  JDate();
  explicit JDate(int64_t date) { SetTime(date); }
  explicit JDate(const DateTime& date) { SetTime(date); }

  int64_t GetTime() const { return date_; }
  void SetTime(int64_t time);
  // Local time is taken to be that of the device's zone.
  void SetTime(const DateTime& date);
  DateTime GetDateTime() const;

  JDate Clone() const { return *this; }
  bool Equals(const JDate& other) const { return *this == other; }
  bool operator==(const JDate&) const = default;

 private:
  int64_t date_ = 0;
};

}  // namespace java::util
