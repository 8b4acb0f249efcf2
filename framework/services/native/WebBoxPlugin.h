#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::native {

class NativePlugin;

// The page of a web box in the system browser's tab over the game. Each call runs on the UI thread
// and waits; in the editor there is no tab.
class WebBoxPlugin {
 public:
  // Prepares the tab; false where the device has none.
  static bool Create();
  // Opens the page in the prepared tab.
  static void LoadUrl(const String& url);
  static void Dispose();
  // A tab is either shown or closed.
  static bool Visible() { return true; }
  static void SetVisible(bool /*visible*/) {}
  static void SetViewRect(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
  // A tab has no such settings: both only wait for the UI thread.
  static void SetJavaScriptEnabled(bool enabled);
  static void OpenAuthWebView(const String& url);

 private:
  // Whether a tab has been prepared and not yet released.
  static inline bool customTabsIntent_ = false;
  // The device screen the tab was prepared over; its pages open over that screen only. Only
  // compared, never called: the device may have been replaced since.
  static inline const NativePlugin* activity_ = nullptr;
};

// The device's own web view, placed over the game in screen pixels. Desktops have none, and there
// every box of this kind is refused at its creation.
class WebBoxPluginOld {
 public:
  static bool Create();
  static void SetViewRect(int x, int y, int width, int height);
  static void LoadUrl(const String& url);
  static void Dispose();
  static bool Visible();
  static void SetVisible(bool visible);
  static void SetJavaScriptEnabled(bool enabled);
  static void OpenAuthWebView(const String& url);
};

}  // namespace pivra::morla::native
