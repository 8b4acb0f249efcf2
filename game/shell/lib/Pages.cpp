/*
 * Puts together page, store and script addresses and hands them to the browser or the HTTP layer.
 * The notes page and the script call share GameCode, so a change to the prefix moves both. SetHost
 * has to run before ConnectPHP, which otherwise builds an address without a host.
 */
#include "framework/app/canvas/Canvas.h"
#include "framework/foundation/config/Config.h"
#include "framework/services/http/Http.h"
#include "framework/services/native/PivraPlugin.h"
#include "game/services/system/WebPage.h"
#include "game/shell/form/MyFormBase.h"
#include "game/shell/lib/Lib.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::ext::util {

using pivra::common::cfg::Config;
using pivra::morla::ui::Canvas;

namespace {

String GameCode() { return Lib::GAME_CODE_PREFIX + String::Of(Config::PID); }

// The part of a package name after its last dot.
String LastSegment(const String& name) {
  // "com.example.game" gives "game"; a name without a dot is kept whole.
  const int dot = name.LastIndexOf(u'.');
  return dot < 0 ? name : name.Substring(dot + 1);
}

}  // namespace

bool Lib::IsInstalledApplication(const String& appID) {
  return pivra::morla::native::PivraPlugin::IsInstalledApplication(appID);
}

String Lib::GetNotesUrl() {
  const String file = form::MyFormBase::Jp() ? NOTES_FILE_JA : NOTES_FILE_EN;
  return PORTAL_BASE + "android/" + NOTES_FOLDER + GameCode() + file;
}

void Lib::OpenNotesPage(Ptr<form::MyFormBase> form) {
  if (Canvas::OpenBrowser(GetNotesUrl())) return;
  // Reached only when the browser did not open; without a form the failure goes unreported.
  if (form) form->Push(form::MyFormBase::LT("通信に失敗しました"));
}

void Lib::OpenGooglePlayBrowser(const String& destPackageName, const String& srcPackageName,
                                const String& referrerName) {
  const String src = LastSegment(srcPackageName);
  // The inner '=' and '&' are written %3D and %26 so that the whole campaign text stays one
  // referrer value; a plain '&' would end it early.
  const String url =
      String(
          "market://details?id=<0>&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad"
          "%26utm_content%3D") +
      src + "_" + referrerName + "%26utm_campaign%3Dbanner";
  system::OpenWebPage(url.Replace("<0>", destPackageName));
}

void Lib::OpenAmazonStoreBrowser(const String& destPackageName, const String& /*srcPackageName*/,
                                 const String& /*referrerName*/) {
  system::OpenWebPage(String("amzn://apps/android?p=<0>").Replace("<0>", destPackageName));
}

void Lib::SetHost(const String& host) {
  String address = "http://" + host;
  // ConnectPHP appends its folder directly, so the address must end in a slash. The scheme is
  // added above, so host comes without one.
  if (!address.EndsWith("/")) address = address + "/";
  host_ = pivra::morla::util::SecureString(address);
}

Bytes Lib::ConnectPHP(const String& cgi) {
  String platform = "";
  switch (Config::APPLI_TYPE) {
    case Config::APPLITYPE_ANDROID: platform = "android"; break;
    case Config::APPLITYPE_DOCOMO: platform = "docomo"; break;
    case Config::APPLITYPE_SOFTBANK: platform = "softbank"; break;
    default: break;
  }
  const String host = host_ ? static_cast<String>(host_) : String("");
  // Platform and game code form one folder name: "android", "qm" and a PID of 12 give
  // "androidqm12/cgi/". Other application types leave the platform part empty.
  return pivra::morla::io::Http::Connect(host + platform + GameCode() + "/cgi/" + cgi, nullptr,
                                         false);
}

}  // namespace quilmar::ext::util
