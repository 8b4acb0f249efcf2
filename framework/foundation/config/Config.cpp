#include "framework/foundation/config/Config.h"

#include "framework/foundation/thread/JSystem.h"

namespace pivra::common::cfg {

String Config::APPLI_NAME = "lb_android_ja";
String Config::OUTPUT_CSV_NAME = "output";
String Config::BUILD_TIMESTAMP = "";
String Config::MAINPRODUCT_ID = "";
String Config::APP_ID;
String Config::UID = "7QmRvX2sLpTb";

String Config::CGI_COMMON_QUERY;
String Config::URL_RANKING;
String Config::URL_REGIST_SCORE;
String Config::URL_GET_SCORE;
String Config::URL_DATA;
String Config::URL_SITE;
String Config::URL_VERSIONUP;
String Config::URL_SP;
String Config::URL_PACKAGE;
String Config::URL_REVIEW;
String Config::URL_PHP;
// No host is built in: Init puts the installation's in front of these paths.
String Config::PIVRA_ACOUNT_SERVER = "/web/";
String Config::NUMB_SERVER = "/ncmb/";
String Config::PIVRA_NOTIFICATION_SERVER = "/android/notification/cgi/";

String Config::OLD_SAVENAME = "";
String Config::ROOT_FOLDER = "";
String Config::AD_UNIT_ID = "";
String Config::CSV_ID = "";
String Config::CSV_NAMES = "";
String Config::PID_NAME = "cGlk";
String Config::APPLI_TITLE = "";

String Config::GetPlatform() {
  static const String platform = java::lang::JSystem::GetProperty("microedition.platform");
  return platform;
}

Platforms Config::Platform() {
  if (!MORLA_EDITOR || editorPlatform == -1) return Platforms::Android;
  return static_cast<Platforms>(editorPlatform);
}

bool Config::IsConsole() {
  const Platforms current = Platform();
  return current == Platforms::NSwitch || current == Platforms::PS4 || current == Platforms::x86;
}

String Config::ConvertExtension(const String& file) {
  if (APPLI_TYPE < APPLITYPE_ANDROID || APPLI_TYPE > APPLITYPE_STEAM || !file) return file;
  return file.Replace(".gif", ".png").Replace(".mld", ".ogg");
}

}  // namespace pivra::common::cfg
