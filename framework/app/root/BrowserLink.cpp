/*
 * Turns a requested link into the one that is really opened, then opens it in the platform's
 * window. A phone store link becomes a store page for this machine; any other link gets the
 * language code as a parameter. OpenBrowserLink tells the forms and notes the frame before the
 * window is asked, so both have happened even when opening throws.
 */
#include "framework/app/root/BrowserLink.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/language/Language.h"
#include "platform/Machine.h"
#include "platform/Settings.h"
#include "platform/Window.h"

namespace pivra::morla::ui {
namespace {

using common::cfg::Config;

bool IsPackageUnit(char16_t unit) {
  return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') ||
         (unit >= u'0' && unit <= u'9') || String("._<>").Contains(unit);
}

// The application that a phone store's link leads to; empty for any other link.
String PackageOf(const String& link) {
  // Found anywhere in the link; the name ends at the first unit that IsPackageUnit rejects, so
  // "id=ab.c&x=1" gives "ab.c".
  const String prefix = "market://details?id=";
  const int at = link.IndexOf(prefix);
  if (at < 0) return "";
  const int start = at + prefix.Length();
  int end = start;
  while (end < link.Length() && IsPackageUnit(link[end])) end++;
  return link.Substring(start, end - start);
}

String StorePage(const String& package) {
  // Here the package is ignored and the page is that of the configured product.
  if (Config::IsXbox()) return "ms-windows-store://pdp/?productid=" + Config::MAINPRODUCT_ID;
  const String host = platform::Machine::Current().settings().GetString("store.url");
  if (host.IsEmpty()) return "";
  return host + "/store/apps/details?id=" + package +
         "&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_campaign%3Dgm" + Config::PID;
}

}  // namespace

String CompleteBrowserLink(const String& url, const String& languageCode) {
  if (const String package = PackageOf(url); !package.IsEmpty()) return StorePage(package);

  const int fragment = url.LastIndexOf(u'#');
  const int cut = fragment < 0 ? url.Length() : fragment;
  // The parameter goes before the fragment: "page#top" becomes "page?_lh=en#top", and
  // "page?a=1#top" becomes "page?a=1&_lh=en#top".
  return url.Substring(0, cut) + (url.Contains(u'?') ? "&" : "?") + "_lh=" + languageCode +
         url.Substring(cut);
}

bool OpenBrowserLink(const String& url) {
  // An empty url stays empty; completed, it would become "?_lh=en" and pass for a page.
  const String link =
      url.IsEmpty() ? url : CompleteBrowserLink(url, util::Language::GetLanguageCode());
  // A store page on a machine whose settings name no store: there is nothing to open, and
  // nothing has gone wrong.
  if (link.IsEmpty()) {
    util::Log::Info("[OpenURL] no page to open for " + url);
    return false;
  }
  // The forms get the url as requested, not the completed link.
  form::FormManagerBase::ProcessEvent(AppEventType::Browser, {Object(url)});
  Canvas::lastOpenBrowserFrame_ = IApplication::TotalFrames();
  util::Log::Info("[OpenURL] " + link);
  if (!platform::Machine::Current().window().OpenUrl(link.Utf8())) {
    throw IOException("The link cannot be opened: " + url);
  }
  return true;
}

}  // namespace pivra::morla::ui
