/*
 * Keeps an instant as UTC milliseconds and converts it to and from calendar dates; a date not
 * marked as UTC is shifted by the default zone's offset.
 */
#include "framework/foundation/time/JDate.h"

#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/time/JTimeZone.h"

namespace java::util {

JDate::JDate() : JDate(lang::JSystem::CurrentTimeMillis()) {}

void JDate::SetTime(int64_t time) {
  date_ = DateTime::FromMillis(time).ToMillis();  // The way round checks the range.
}

void JDate::SetTime(const DateTime& date) {
  // At an offset of +9 h, local 09:00 becomes 00:00 UTC.
  SetTime(date.ToMillis() - (date.Utc ? 0 : JTimeZone::GetDefault().UtcOffset()));
}

DateTime JDate::GetDateTime() const {
  DateTime date = DateTime::FromMillis(date_);
  date.Utc = true;
  return date;
}

}  // namespace java::util
