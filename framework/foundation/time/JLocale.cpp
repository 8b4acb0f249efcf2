/*
 * Keeps one default locale for the whole process, read from the device or the editor's preference
 * on first request, and defines the constant locales. GetDefault and ForgetDefault share it under
 * a mutex. GetDefault returns a copy, so a locale already handed out is not touched by a later
 * ForgetDefault.
 */
#include "framework/foundation/time/JLocale.h"

#include <mutex>
#include <optional>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/device/JavaPlugin.h"
#include "platform/Machine.h"
#include "platform/Preferences.h"

using pivra::common::cfg::Config;

namespace java::util {
namespace {

std::mutex defaultMutex;
std::optional<JLocale> defaultLocale;

JLocale ReadDefault() {
  String emulated;
  if (Config::MORLA_EDITOR) {
    emulated = platform::Machine::Current().preferences().GetString("LANGUAGE_EMULATION");
  }
  const Array<String> codes =
      emulated.IsNullOrEmpty() ? native::JavaPlugin::GetDefaultLocale() : emulated.Split(u'-');
  // "en-US" gives "en" and "US", while a bare "en" leaves the country empty. The list must hold at
  // least one code.
  return JLocale(codes[0], codes.Length() > 1 ? codes[1] : "");
}

}  // namespace

const JLocale JLocale::CANADA("en", "CA");
const JLocale JLocale::CANADA_FRENCH("fr", "CA");
const JLocale JLocale::CHINA("zh", "CN");
const JLocale JLocale::CHINESE("zh");
const JLocale JLocale::ENGLISH("en");
const JLocale JLocale::FRANCE("fr", "FR");
const JLocale JLocale::FRENCH("fr");
const JLocale JLocale::GERMAN("de");
const JLocale JLocale::GERMANY("de", "DE");
const JLocale JLocale::ITALIAN("it");
const JLocale JLocale::ITALY("it", "IT");
const JLocale JLocale::JAPAN("ja", "JP");
const JLocale JLocale::JAPANESE("ja");
const JLocale JLocale::KOREA("ko", "KR");
const JLocale JLocale::KOREAN("ko");
// Equal to CHINA and SIMPLIFIED_CHINESE, since equality compares just the two codes.
const JLocale JLocale::PRC("zh", "CN");
const JLocale JLocale::ROOT("");
const JLocale JLocale::SIMPLIFIED_CHINESE("zh", "CN");
const JLocale JLocale::TAIWAN("zh", "TW");
const JLocale JLocale::TRADITIONAL_CHINESE("zh", "TW");
const JLocale JLocale::UK("en", "GB");
const JLocale JLocale::US("en", "US");

JLocale JLocale::GetDefault() {
  const std::lock_guard lock(defaultMutex);
  if (!defaultLocale) defaultLocale = ReadDefault();
  return *defaultLocale;
}

void JLocale::ForgetDefault() {
  const std::lock_guard lock(defaultMutex);
  defaultLocale.reset();
}

}  // namespace java::util
