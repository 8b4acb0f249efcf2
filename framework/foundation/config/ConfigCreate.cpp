// Laying the game's configuration over the framework's.
#include <algorithm>
#include <ctime>
#include <optional>

#include "framework/foundation/config/Config.h"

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
    if (BUILD_TIMESTAMP.IsEmpty()) BUILD_TIMESTAMP = LocalTimeStamp();
    // Only the editor may build for another type than the framework's.
    if (appliType) APPLI_TYPE = *appliType;
  }
  if (DEBUG) EnableEveryLanguage();
}

}  // namespace pivra::common::cfg
