/*
 * Hands the game's settings to the framework by name, builds the share link and resets debug
 * switches. BootForm::Setting calls ClearReleaseSwitches at the end of each load, so a switch it
 * covers can still hold its initial value while the tables and packs are loading.
 */
#include "game/shell/config/MyConfig.h"

#include "framework/language/Language.h"

namespace quilmar::cfg {

using pivra::common::cfg::GameConfig;

// One assignment per field of the same name in the framework's configuration.
GameConfig MyConfig::GameConfig() {
  // The names are plain strings, so renaming a field does not rename its key; both must be changed
  // together.
  return {
      {"APPLI_TYPE", APPLI_TYPE},
      {"DEBUG", DEBUG},
      {"PTW", PTW},
      {"COUNT_ENABLE", COUNT_ENABLE},
      {"PRINT", PRINT},
      {"USE_UNUSE_CHECK", USE_UNUSE_CHECK},
      {"LANGUAGE", LANGUAGE},
      {"APPLI_VERSION", APPLI_VERSION},
      {"LOWDEPTH_TEST", LOWDEPTH_TEST},
      {"FULLSCREEN", FULLSCREEN},
      {"AD_SIZE", AD_SIZE},
      {"LOCALIZE_FONT_SCALE", LOCALIZE_FONT_SCALE},
      {"ICLOUD", ICLOUD},
      {"BUILD_TIMESTAMP", BUILD_TIMESTAMP},
      {"HTTPS", HTTPS},
      {"AD_UNIT_ID", AD_UNIT_ID},
      {"TRACE_URL", TRACE_URL},
      {"DEBUG_UID", DEBUG_UID},
      {"ADMOB_ENABLE", ADMOB_ENABLE},
      {"UID", UID},
      {"DEBUG_CMD", DEBUG_CMD},
      {"SHOW_DEBUG", SHOW_DEBUG},
      {"SHOW_MEM", SHOW_MEM},
      {"SHOW_FPS", SHOW_FPS},
      {"FORM_LANGUAGESELECT", FORM_LANGUAGESELECT},
      {"MORLA_EDITOR", MORLA_EDITOR},
      {"PID", PID},
      {"APPLI_NAME", APPLI_NAME},
      {"OUTPUT_CSV_NAME", OUTPUT_CSV_NAME},
      {"TOUCH_EFFECT_FPS", TOUCH_EFFECT_FPS},
  };
}

String MyConfig::Get_shareURL() {
  if (PORTAL_HOST.IsEmpty()) return "";
  // Only language 0 gives "ja"; the initial -1 gives "en", and with PID 31 the query reads
  // "?gid=31&lh=en&r=share".
  return PORTAL_HOST + "/?gid=" + String::Of(PID) + "&lh=" + (LANGUAGE == 0 ? "ja" : "en") +
         "&r=share";
}

String MyConfig::Get_appliName() { return pivra::morla::util::Language::LT("Quilmar"); }

void MyConfig::ClearReleaseSwitches() {
  // Either flag is enough for the reset; the switches keep their values only when both are false.
  if (!DEBUG_SERVERUP_VERSION && !PTW) return;
  GAME_MODEOPEN = 0;
  // This one and DEBUG_CHECK_MATCH_INFO start from DEBUG, so in a debug build they change from
  // true to false here.
  TITLE_THROUGH = false;
  DEBUG_RANKUP_OK = false;
  DEBUG_CHECK_COUNTER_RATE100 = false;
  DEBUG_CHECK_MATCH_BATTLESKIP = false;
  DEBUG_CHECK_MATCH_INFO = false;
  DEBUG_SKIP_AUTOFALL = false;
  DEBUG_CHECK_HELPATTACK = false;
  DEBUG_CHECK_MOVECORNERBUG = false;
  DEBUG_CHECK_FALLPATTERN = false;
  DEBUG_CHECK_ELBOWDROP = false;
  DEBUG_CHECK_SHOPTENANT_DRAW = false;
}

}  // namespace quilmar::cfg
