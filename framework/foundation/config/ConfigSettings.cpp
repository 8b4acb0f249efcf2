// Config's settings by name.
#include <map>

#include "framework/foundation/config/Config.h"

namespace pivra::common::cfg {
namespace {

using Slot = std::variant<bool*, std::atomic<bool>*, int*, String*>;

const std::map<std::string_view, Slot>& Slots() {
#define SLOT(name) \
  { #name, &Config::name }
  // clang-format off
  static const std::map<std::string_view, Slot> slots{
      SLOT(APPLI_TYPE), SLOT(BUILD_TYPE), SLOT(APPLI_VERSION), SLOT(PID), SLOT(APPLI_NAME),
      SLOT(OUTPUT_CSV_NAME), SLOT(BUILD_TIMESTAMP), SLOT(MAINPRODUCT_ID), SLOT(APP_ID), SLOT(UID),
      SLOT(CGI_COMMON_QUERY), SLOT(URL_RANKING), SLOT(URL_REGIST_SCORE), SLOT(URL_GET_SCORE),
      SLOT(URL_DATA), SLOT(URL_SITE), SLOT(URL_VERSIONUP), SLOT(URL_SP), SLOT(URL_PACKAGE),
      SLOT(URL_REVIEW), SLOT(URL_PHP), SLOT(PIVRA_ACOUNT_SERVER), SLOT(NUMB_SERVER),
      SLOT(PIVRA_NOTIFICATION_SERVER), SLOT(OLD_SAVENAME), SLOT(ROOT_FOLDER),
      SLOT(USE_HEAP_STORAGE), SLOT(ICLOUD), SLOT(MULTI_USER_ENABLE), SLOT(SAVEDATA_LOCALIZE),
      SLOT(INTERNET), SLOT(HTTPS), SLOT(POST_MARK), SLOT(CLOCK_RECEIVER_ENABLE),
      SLOT(JUMP_TO_PLAY_STORE), SLOT(MULTIPLE_PACKAGE), SLOT(FRAMEWORK), SLOT(FAST_LOADER),
      SLOT(FULLSCREEN), SLOT(LOWDEPTH_TEST), SLOT(LANDSCAPE_GAME), SLOT(SCREEN_ROTATION),
      SLOT(SPLASH), SLOT(SAFEAREA_TYPE_BOTTOM), SLOT(MUTE_SE), SLOT(TOUCH_EFFECT_FPS),
      SLOT(JOYSTICK_ENABLE), SLOT(USE_STEAM), SLOT(GUI_INPUTPANEL), SLOT(GUI_DIALOG),
      SLOT(USE_ADVERTISING_ID), SLOT(ADMOB_ENABLE), SLOT(AD_UNIT_ID), SLOT(AD_SIZE),
      SLOT(AD_LOCATION), SLOT(LANGUAGE), SLOT(TRANSLATE), SLOT(LOCALIZE_FONT_SCALE),
      SLOT(ASIA_FONT_SCALE), SLOT(FORM_LANGUAGESELECT), SLOT(CSV_ID), SLOT(CSV_NAMES),
      SLOT(LANG_EN_ENABLE), SLOT(LANG_CN_ENABLE), SLOT(LANG_TW_ENABLE), SLOT(LANG_HK_ENABLE),
      SLOT(LANG_KR_ENABLE), SLOT(LANG_TH_ENABLE), SLOT(LANG_FR_ENABLE), SLOT(LANG_DE_ENABLE),
      SLOT(LANG_IT_ENABLE), SLOT(LANG_ES_ENABLE), SLOT(LANG_PT_ENABLE), SLOT(LANG_RU_ENABLE),
      SLOT(LANG_AR_ENABLE), SLOT(LANG_HI_ENABLE), SLOT(LANG_TR_ENABLE), SLOT(LANG_ID_ENABLE),
      SLOT(DEBUG), SLOT(PRINT), SLOT(TRACE_URL), SLOT(LOG_COMPRESS), SLOT(COUNT_ENABLE),
      SLOT(USE_UNUSE_CHECK), SLOT(MORLA_EDITOR), SLOT(USE_FORMEDITOR), SLOT(editorPlatform),
      SLOT(PTW), SLOT(DEBUG_CMD), SLOT(DEBUG_CMD_DEV), SLOT(SHOW_DEBUG), SLOT(SHOW_FPS),
      SLOT(SHOW_MEM), SLOT(DEBUG_SLOW), SLOT(DEBUG_FAST), SLOT(drawImageCount),
      SLOT(drawStringCount), SLOT(drawShapeCount), SLOT(drawImageArea), SLOT(drawSourceImageArea),
      SLOT(createImageArea), SLOT(checkCount), SLOT(USE_MEMORY), SLOT(USE_MEXA_UNIT1),
      SLOT(NUMPADCONTROL), SLOT(FAST_BRIGHTNESS), SLOT(ICLOUD_V2), SLOT(MU_VC_APPEND_JA),
      SLOT(LOG_TAPJOY), SLOT(LOG_STORE), SLOT(DEBUG_UID), SLOT(DEBUG_SEND_SC), SLOT(FPS_UNLIMITED),
      SLOT(SHOW_GUIDEPOINT), SLOT(DEBUG_MONEYUP), SLOT(PID_NAME), SLOT(APPLI_TITLE),
      SLOT(SPOUT_SWITCH), SLOT(RATING_CERTIFICATION),
  };
  // clang-format on
#undef SLOT
  return slots;
}

template <class T>
T ValueAs(const Setting& setting) {
  if (const T* value = std::get_if<T>(&setting.value)) return *value;
  throw ArgumentException(String("The setting ") + setting.name + " is of another type.");
}

template <class T>
T Load(const T* slot) {
  return *slot;
}

bool Load(const std::atomic<bool>* slot) { return *slot; }

}  // namespace

void Config::Apply(const Setting& setting) {
  const auto found = Slots().find(setting.name);
  if (found == Slots().end()) return;
  std::visit([&](auto* slot) { *slot = ValueAs<decltype(Load(slot))>(setting); }, found->second);
}

GameConfig Config::Snapshot() {
  GameConfig snapshot;
  for (const auto& entry : Slots()) {
    std::visit(
        [&](auto* slot) {
          snapshot.push_back({entry.first.data(), Load(slot)});
        },
        entry.second);
  }
  return snapshot;
}

void Config::Restore(const GameConfig& snapshot) {
  for (const Setting& setting : snapshot) Apply(setting);
}

}  // namespace pivra::common::cfg
