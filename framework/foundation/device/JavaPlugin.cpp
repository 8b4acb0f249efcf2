/*
 * Answers questions about locale, time zone and memory from the device in a device build, and from
 * fixed defaults otherwise. UTC offsets come from ICU: a device build asks it directly first, and
 * an id that this does not settle is looked up in a table. The table is built on first need, and a
 * mutex guards it because queries may come from several threads.
 */
#include "framework/foundation/device/JavaPlugin.h"

#include <unicode/strenum.h>
#include <unicode/timezone.h>

#include "framework/foundation/config/Config.h"
#include "platform/Device.h"
#include "platform/Machine.h"

namespace java::native {
namespace {

using pivra::common::cfg::Config;

// In milliseconds, the unit of ICU's raw offsets.
constexpr int HOUR = 3'600'000;

// ICU answers an id it does not know with its unknown zone rather than null. That zone has offset
// 0, so it is sorted out here and not mistaken for a real zone at UTC. The raw offset leaves out
// daylight saving: America/New_York gives -18,000,000 in summer too.
std::optional<int> OffsetInDatabase(const String& id) {
  const std::unique_ptr<icu::TimeZone> zone(
      icu::TimeZone::createTimeZone(icu::UnicodeString(id.begin(), id.Length())));
  if (*zone == icu::TimeZone::getUnknown()) return std::nullopt;
  return zone->getRawOffset();
}

// Old short ids, by the zone that each stands for.
constexpr std::pair<const char*, const char*> SHORT_IDS[] = {
    {"HST", "Pacific/Honolulu"},
    {"AST", "America/Anchorage"},
    {"PST", "America/Los_Angeles"},
    {"MST", "America/Denver"},
    {"PNT", "America/Phoenix"},
    {"CST", "America/Chicago"},
    {"EST", "America/New_York"},
    {"IET", "America/Indiana/Indianapolis"},
    {"PRT", "America/Puerto_Rico"},
    {"CNT", "America/St_Johns"},
    {"AGT", "America/Argentina/Buenos_Aires"},
    {"BET", "America/Sao_Paulo"},
    {"GMT", "Etc/GMT"},
    {"UCT", "Etc/UTC"},
    {"UTC", "Etc/UTC"},
    {"WET", "Europe/Lisbon"},
    {"CET", "Europe/Paris"},
    {"ECT", "Europe/Paris"},
    {"MET", "Europe/Paris"},
    {"ART", "Africa/Cairo"},
    {"CAT", "Africa/Maputo"},
    {"EET", "Europe/Athens"},
    {"EAT", "Africa/Nairobi"},
    {"NET", "Asia/Yerevan"},
    {"PLT", "Asia/Karachi"},
    {"IST", "Asia/Kolkata"},
    {"BST", "Asia/Dhaka"},
    {"VST", "Asia/Ho_Chi_Minh"},
    {"CTT", "Asia/Shanghai"},
    {"PRC", "Asia/Shanghai"},
    {"JST", "Asia/Tokyo"},
    {"ROK", "Asia/Seoul"},
    {"ACT", "Australia/Darwin"},
    {"AET", "Australia/Sydney"},
    {"SST", "Pacific/Guadalcanal"},
    {"NST", "Pacific/Auckland"},
    {"MIT", "Pacific/Apia"},
};

// Ids and offsets that the database has dropped or changed since times were first stored.
constexpr std::pair<const char*, int> FORMER_OFFSETS[] = {
    {"America/Caracas", -16'200'000}, {"SystemV/AST4", -4 * HOUR},
    {"SystemV/AST4ADT", -4 * HOUR},   {"SystemV/CST6", -6 * HOUR},
    {"SystemV/CST6CDT", -6 * HOUR},   {"SystemV/EST5", -5 * HOUR},
    {"SystemV/EST5EDT", -5 * HOUR},   {"SystemV/HST10", -10 * HOUR},
    {"SystemV/MST7", -7 * HOUR},      {"SystemV/MST7MDT", -7 * HOUR},
    {"SystemV/PST8", -8 * HOUR},      {"SystemV/PST8PDT", -8 * HOUR},
    {"SystemV/YST9", -9 * HOUR},      {"SystemV/YST9YDT", -9 * HOUR},
    {"Asia/Riyadh87", 11'220'000},    {"Asia/Riyadh88", 11'220'000},
    {"Asia/Riyadh89", 11'220'000},    {"Mideast/Riyadh87", 11'220'000},
    {"Mideast/Riyadh88", 11'220'000}, {"Mideast/Riyadh89", 11'220'000},
};

// Null outside a device build.
Ptr<platform::Device> Device() {
  // The editor counts as no device even when its target is Android.
  const bool deviceBuild = Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !Config::MORLA_EDITOR;
  return deviceBuild ? &platform::Machine::Current().device() : nullptr;
}

}  // namespace

// Without a language the whole pair falls back to ja, JP. A language without a country keeps the
// language and takes JP: "en" alone gives en, JP.
Array<String> JavaPlugin::GetDefaultLocale() {
  if (!init_) Init();
  const Ptr<platform::Device> device = Device();
  if (!device || device->Language().empty()) return {"ja", "JP"};
  const std::string country = device->Country();
  return {device->Language(), country.empty() ? "JP" : country};
}

String JavaPlugin::GetDefaultTimeZone() {
  if (!init_) Init();
  const std::string id = Device() ? Device()->TimeZoneId() : "";
  return id.empty() ? "Asia/Tokyo" : id;
}

// In a device build ICU's present answer wins over the table, so the former offset of
// America/Caracas applies only elsewhere. Ids that ICU has dropped still get their offset from the
// table.
int JavaPlugin::GetUtcOffset(const String& timezone) {
  if (!init_) Init();
  if (Device()) {
    if (const std::optional<int> current = OffsetInDatabase(timezone)) return *current;
  }
  {
    // The lock ends with this block, because CreateUtcOffsetTable takes the same mutex and a
    // std::mutex must not be locked twice by one thread. Two threads may therefore both find the
    // table empty and both build it; the later result replaces an equal one.
    const std::lock_guard lock(tableMutex_);
    if (!utcOffsetTable_.empty()) return FindOffset(timezone);
  }
  CreateUtcOffsetTable();
  const std::lock_guard lock(tableMutex_);
  return FindOffset(timezone);
}

// The caller must hold tableMutex_. An id that is not in the table gives 0, which looks the same
// as a zone at UTC.
int JavaPlugin::FindOffset(const String& timezone) {
  const auto found = utcOffsetTable_.find(timezone);
  return found == utcOffsetTable_.end() ? 0 : found->second;
}

// Fills the table in three passes whose order matters, since a later pass overwrites an earlier
// one. ICU's own ids come first, then the short ids with the offset of the zone they stand for,
// then the former offsets: America/Caracas ends at -16,200,000 whatever ICU gave it.
void JavaPlugin::CreateUtcOffsetTable() {
  std::map<String, int> table;
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::StringEnumeration> ids(icu::TimeZone::createEnumeration(status));
  for (const icu::UnicodeString* id = ids ? ids->snext(status) : nullptr;
       U_SUCCESS(status) && id != nullptr; id = ids->snext(status)) {
    // The string belongs to the enumeration and is good only until the next snext, so its text is
    // copied.
    const String name(std::u16string(id->getBuffer(), id->length()));
    if (const auto offset = OffsetInDatabase(name)) table[name] = *offset;
  }
  for (const auto& [id, zone] : SHORT_IDS) {
    if (const auto offset = OffsetInDatabase(zone)) table[id] = *offset;
  }
  for (const auto& [id, offset] : FORMER_OFFSETS) table[id] = offset;

  // Locked only for the move, so that lookups do not wait while ICU is being read.
  const std::lock_guard lock(tableMutex_);
  utcOffsetTable_ = std::move(table);
}

int64_t JavaPlugin::FreeMemory() { return Device() ? Device()->FreeMemory() : 0; }

int64_t JavaPlugin::TotalMemory() { return Device() ? Device()->TotalMemory() : 0; }

}  // namespace java::native
