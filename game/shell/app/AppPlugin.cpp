/*
 * Passes the game's start, end and mail requests to one shared native app, which App() creates as
 * the desktop one when none is installed.
 */
#include "game/shell/app/AppPlugin.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/text/URLEncoder.h"
#include "game/services/system/WebPage.h"

namespace quilmar::native {

using pivra::morla::ui::Canvas;
using pivra::morla::ui::IApplication;

namespace {

// Percent-encoding with "%20" for a blank, as mail addresses want it.
String Encoded(const String& text) {
  // The encoder writes a blank as "+" and a real plus as "%2B", so each "+" left here is a blank:
  // "a b+c" arrives as "a+b%2Bc" and leaves as "a%20b%2Bc".
  const String encoded = java::net::URLEncoder::Encode(text);
  String result = "";
  int from = 0;
  for (int i = 0; i < encoded.Length(); i++) {
    if (encoded[i] != u'+') continue;
    result = result + encoded.Substring(from, i - from) + "%20";
    from = i + 1;
  }
  return result + encoded.Substring(from);
}

}  // namespace

String DesktopNativeApp::MailtoAddress(const String& subject, const String& text) {
  return String("mailto:?subject=") + Encoded(subject) + "&body=" + Encoded(text);
}

void DesktopNativeApp::LaunchMailer(const String& subject, const String& text) {
  system::OpenWebPage(MailtoAddress(subject, text));
}

NativeApp& AppPlugin::App() {
  if (!app_) app_ = MakeRef<DesktopNativeApp>();
  return *app_;
}

void AppPlugin::Install(Ref<NativeApp> app) { app_ = std::move(app); }

void AppPlugin::Init(int language, bool log) { App().Init(language, log); }

void AppPlugin::Finish() {
  IApplication::RunOnUiThread([] { App().Finish(); }, true);
}

void AppPlugin::LaunchMailer(const String& subject, const String& text) {
  // Captured by copy, since this call does not wait: the caller's strings may be gone once the
  // lambda runs.
  IApplication::RunOnUiThread([subject, text] { App().LaunchMailer(subject, text); }, false);
}

}  // namespace quilmar::native
