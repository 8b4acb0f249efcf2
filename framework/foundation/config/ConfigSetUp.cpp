// Laying the game's configuration over the framework's, and deriving the service addresses.
#include <algorithm>
#include <ctime>
#include <optional>

#include "framework/app/manager/ActionReplay.h"
#include "framework/foundation/config/Config.h"
#include "framework/language/Language.h"
#include "framework/services/client/ServiceHosts.h"
#include "platform/Machine.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace pivra::common::cfg {
namespace {

bool IsSkipped(std::string_view name) {
  const auto& names = Config::SKIP_OVERRIDE_STATIC_FIELD_NAMES;
  return std::any_of(names.begin(), names.end(),
                     [&](const char* skipped) { return name == skipped; });
}

// "yy/M/d HH:mm" in local time.
String LocalTimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%d/%d %02d:%02d", local.tm_year % 100, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min);
  return String(text);
}

void EnableEveryLanguage() {
  for (bool* flag : {&Config::LANG_EN_ENABLE, &Config::LANG_CN_ENABLE, &Config::LANG_TW_ENABLE,
                     &Config::LANG_HK_ENABLE, &Config::LANG_KR_ENABLE, &Config::LANG_TH_ENABLE,
                     &Config::LANG_FR_ENABLE, &Config::LANG_DE_ENABLE, &Config::LANG_IT_ENABLE,
                     &Config::LANG_ES_ENABLE, &Config::LANG_PT_ENABLE, &Config::LANG_RU_ENABLE,
                     &Config::LANG_AR_ENABLE, &Config::LANG_HI_ENABLE, &Config::LANG_TR_ENABLE,
                     &Config::LANG_ID_ENABLE}) {
    *flag = true;
  }
}

// The scheme and host of a service, from the installation's settings; none is built in, so by
// default the game contacts no one.
String Host(const char* name) {
  return String(platform::Machine::Current().settings().GetString(name));
}

// The portal's usual folder of the game's files.
constexpr const char* DEFAULT_SUPPORT_PATH = "Wq3kZ9nE";

// The three-digit folder of the data files on the portal.
String DataFolder() {
  return String(platform::Machine::Current().settings().GetString("portal.data_folder", "001"));
}

}  // namespace

void Config::Create(Ptr<const GameConfig> config, bool asRoot) {
  if (!config) return;
  // No form editor is linked into this program.
  USE_FORMEDITOR = false;

  std::optional<int> appliType;
  for (const Setting& setting : *config) {
    if (!asRoot && IsSkipped(setting.name)) continue;
    if (std::string_view(setting.name) == "APPLI_TYPE") {
      if (const int* value = std::get_if<int>(&setting.value)) appliType = *value;
      continue;
    }
    Apply(setting);
  }

  if (MORLA_EDITOR) {
    // The editor can play the build of one language.
    const std::string emulation =
        platform::Machine::Current().preferences().GetString("BUILD_EMULATION");
    if (emulation == "mu") LANGUAGE = -1;
    if (emulation == "ja") LANGUAGE = 0;
    if (emulation == "en") LANGUAGE = 1;
    if (BUILD_TIMESTAMP.IsEmpty()) BUILD_TIMESTAMP = LocalTimeStamp();
    // Only the editor may build for another type than the framework's.
    if (appliType) APPLI_TYPE = *appliType;
  }
  if (DEBUG) EnableEveryLanguage();
}

String Config::SupportPath() {
  return String(
      platform::Machine::Current().settings().GetString("keys.support_path", DEFAULT_SUPPORT_PATH));
}

void Config::Init(const String& sourceUrl) {
  // One service host names them all, unless the settings name another for a service.
  morla::system::ServiceHosts::FillDefaults(platform::Machine::Current().settings());
  const String p = String::Of(PID);
  const String q = CGI_COMMON_QUERY ? CGI_COMMON_QUERY : String("");
  const String portal = Host("portal.url");
  const bool phoneType = APPLI_TYPE == APPLITYPE_ANDROID || APPLI_TYPE == APPLITYPE_IPHONE ||
                         APPLI_TYPE == APPLITYPE_STEAM;

  const String package = phoneType
                             ? portal + "/" + SupportPath() + "/tp" + p + "/" + APPLI_NAME + ".jar"
                             : (sourceUrl ? sourceUrl : String(""));
  const String dir = package.Substring(0, package.LastIndexOf("/") + 1);
  // Scheme and host: up to the first "/" after "http://", which an "https://" address passes too.
  const int scheme = dir.IndexOf("://");
  const int hostEnd = dir.IndexOf("/", scheme < 0 ? 7 : scheme + 3);
  const String root = (hostEnd < 0 ? dir : dir.Substring(0, hostEnd)) + "/";
  const String cgi = APPLI_TYPE == APPLITYPE_ANDROID ? dir : dir + "../../cgi/";

  URL_RANKING = cgi + "ranking.php?" + q + "&pid=" + p;
  URL_REGIST_SCORE = cgi + "regist_score.php?" + q + "&pid=" + p;
  URL_GET_SCORE = cgi + "get_score.php?" + q + "&pid=" + p;
  URL_DATA = dir + DataFolder() + "/";
  URL_SITE = root + "?" + q + "&from=tp" + p;
  URL_SP = dir + "save.php?" + q + "&pid=" + p;
  URL_PACKAGE = package;
  URL_PHP = dir + "php/";

  switch (APPLI_TYPE) {
    case APPLITYPE_ANDROID: {
      String site = portal + "/android/";
      if (BUILD_TYPE == BUILDTYPE_AMAZON) site = site + "amazon/";
      if (BUILD_TYPE == BUILDTYPE_AU) site = site + "au/";
      if (!morla::util::Language::JapanesePackage()) site = site + "en/";
      URL_SITE = site + "?pid=" + p + "&from=app";
      break;
    }
    case APPLITYPE_IPHONE:
      URL_SITE = portal +
                 (morla::util::Language::JapanesePackage() ? "/iphone/?pid=" : "/iphone/en/?pid=") +
                 p + "&from=app";
      break;
    case APPLITYPE_STEAM: URL_SITE = Host("store.developer_url"); break;
    default: break;
  }
  URL_REVIEW = Host("games.url") + "/?gid=" + p + "&action=write-review";

  const bool development =
      DEBUG || morla::ui::ActionReplay::Mode() != morla::ui::ActionReplay::Modes::None;
  const String account = Host(development ? "account.dev_url" : "account.url");
  PIVRA_ACOUNT_SERVER = account + "/web/";
  NUMB_SERVER = account + "/ncmb/";
  PIVRA_NOTIFICATION_SERVER =
      Host(DEBUG ? "service.dev_url" : "notification.url") + "/android/notification/cgi/";

  if (BUILD_TYPE == BUILDTYPE_HATCH) {
    GUI_INPUTPANEL = true;
    GUI_DIALOG = true;
    FORM_LANGUAGESELECT = true;
  }
  // Step 11 reads the editor's project files; there is no editor here.
  const Platforms current = Platform();
  if (current == Platforms::NSwitch || current == Platforms::PS4 || current == Platforms::x86) {
    SCREEN_ROTATION = false;
  }
}

}  // namespace pivra::common::cfg
