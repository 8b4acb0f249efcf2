#include "framework/foundation/device/JavaPlugin.h"

#include <unicode/timezone.h>

#include "framework/foundation/config/Config.h"
#include "platform/Device.h"
#include "platform/Machine.h"

namespace java::native {
namespace {

using pivra::common::cfg::Config;

// Null outside a device build.
Ptr<platform::Device> Device() {
  const bool deviceBuild = Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !Config::MORLA_EDITOR;
  return deviceBuild ? &platform::Machine::Current().device() : nullptr;
}

std::optional<int> OffsetInDatabase(const String& id) {
  const std::unique_ptr<icu::TimeZone> zone(
      icu::TimeZone::createTimeZone(icu::UnicodeString(id.begin(), id.Length())));
  if (*zone == icu::TimeZone::getUnknown()) return std::nullopt;
  return zone->getRawOffset();
}

// Zones that the database has dropped or moved since times were first stored with them.
std::optional<int> FormerOffset(const String& id) {
  if (id == "America/Caracas") return -16200000;
  for (const String area : {"Asia", "Mideast"}) {
    for (const int year : {87, 88, 89}) {
      if (id == area + "/Riyadh" + year) return 11220000;
    }
  }
  return std::nullopt;
}

}  // namespace

Array<String> JavaPlugin::GetDefaultLocale() {
  const Ptr<platform::Device> device = Device();
  if (!device || device->Language().empty()) return {"ja", "JP"};
  return {device->Language(), device->Country()};
}

String JavaPlugin::GetDefaultTimeZone() {
  const std::string id = Device() ? Device()->TimeZoneId() : "";
  return id.empty() ? "Asia/Tokyo" : id;
}

int JavaPlugin::GetUtcOffset(const String& timezone) {
  const std::optional<int> current = OffsetInDatabase(timezone);
  if (Device() && current) return *current;
  return FormerOffset(timezone).value_or(current.value_or(0));
}

int64_t JavaPlugin::FreeMemory() { return Device() ? Device()->FreeMemory() : 0; }

int64_t JavaPlugin::TotalMemory() { return Device() ? Device()->TotalMemory() : 0; }

}  // namespace java::native
