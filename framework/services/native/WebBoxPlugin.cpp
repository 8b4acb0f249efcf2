/*
 * Shows web pages over the game by handing calls to the installed plug-in on the UI thread, either
 * as a browser tab or as a view placed in pixels. The tab's two statics are touched only in work
 * run on that thread, so they need no lock. A tab opens pages only after Create has succeeded,
 * while the old box keeps no state here and just forwards.
 */
#include "framework/services/native/WebBoxPlugin.h"

#include "framework/services/native/bridge/Bridge.h"

namespace pivra::morla::native {

using namespace bridge;

namespace {

// Only the device has web views; the editor and other targets have none.
bool HasDevice() { return IsDeviceBuild(); }

// Does nothing off the device; methods that return a value test HasDevice themselves. Capturing by
// reference works because OnUiThread waits for the work to end.
template <class Work>
void OnDevice(Work work) {
  if (HasDevice()) OnUiThread([&] { work(Plugin()); });
}

}  // namespace

bool WebBoxPlugin::Create() {
  if (!HasDevice()) return false;
  return OnUiThread([] {
    NativePlugin& plugin = Plugin();
    customTabsIntent_ = plugin.CreateCustomTab();
    activity_ = customTabsIntent_ ? &plugin : nullptr;
    return customTabsIntent_;
  });
}

void WebBoxPlugin::LoadUrl(const String& url) {
  OnDevice([&](NativePlugin& plugin) {
    // A replaced plug-in no longer matches the stored address, so the page stays closed until
    // Create runs again.
    if (customTabsIntent_ && activity_ == &plugin) plugin.LaunchCustomTab(url);
  });
}

void WebBoxPlugin::Dispose() {
  OnDevice([](NativePlugin& plugin) {
    activity_ = nullptr;
    // The flag is cleared as it is read, so a second Dispose releases nothing.
    if (std::exchange(customTabsIntent_, false)) plugin.ReleaseCustomTab();
  });
}

void WebBoxPlugin::SetJavaScriptEnabled(bool /*enabled*/) {
  OnUiThread([] {});
}
void WebBoxPlugin::OpenAuthWebView(const String& /*url*/) {
  OnUiThread([] {});
}

bool WebBoxPluginOld::Create() {
  if (!HasDevice()) return false;
  return OnUiThread([] { return Plugin().CreateWebBox(); });
}

void WebBoxPluginOld::SetViewRect(int x, int y, int width, int height) {
  OnDevice([&](NativePlugin& plugin) { plugin.SetWebBoxRect(x, y, width, height); });
}

void WebBoxPluginOld::LoadUrl(const String& url) {
  OnDevice([&](NativePlugin& plugin) { plugin.LoadWebBoxUrl(url); });
}

void WebBoxPluginOld::Dispose() {
  OnDevice([](NativePlugin& plugin) { plugin.DisposeWebBox(); });
}

bool WebBoxPluginOld::Visible() {
  if (!HasDevice()) return false;
  return OnUiThread([] { return Plugin().IsWebBoxVisible(); });
}

void WebBoxPluginOld::SetVisible(bool visible) {
  OnDevice([&](NativePlugin& plugin) { plugin.SetWebBoxVisible(visible); });
}

void WebBoxPluginOld::SetJavaScriptEnabled(bool /*enabled*/) {
  OnUiThread([] {});
}
void WebBoxPluginOld::OpenAuthWebView(const String& /*url*/) {
  OnUiThread([] {});
}

}  // namespace pivra::morla::native
