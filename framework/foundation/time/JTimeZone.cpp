/*
 * Builds a zone from an id and the offset that the device reports for it, so making a zone, the
 * default included, asks the device.
 */
#include "framework/foundation/time/JTimeZone.h"

#include "framework/foundation/device/JavaPlugin.h"
#include "framework/foundation/time/DateTime.h"

using java::native::JavaPlugin;

namespace java::util {

JTimeZone::JTimeZone(const String& id) : id_(id) {
  if (id.IsNullOrEmpty()) throw ArgumentException("A time zone needs an id.");
  utcOffset_ = JavaPlugin::GetUtcOffset(id);
  // +5:45 is 20,700,000 ms, or 345 whole minutes, and passes; so does 14 h itself.
  if (Abs(utcOffset_) > 14 * MILLIS_PER_HOUR || utcOffset_ % MILLIS_PER_MINUTE != 0) {
    throw ArgumentException("The offset of " + id + " is not whole minutes within 14 hours.");
  }
}

JTimeZone JTimeZone::GetDefault() { return JTimeZone(JavaPlugin::GetDefaultTimeZone()); }

std::optional<JTimeZone> JTimeZone::GetTimeZone(const String& id) {
  try {
    return JTimeZone(id);
  } catch (const Exception&) {
    return std::nullopt;
  }
}

}  // namespace java::util
