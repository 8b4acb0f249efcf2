#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

// The last step of Canvas::OpenBrowser, on the UI thread: tells the forms and opens the link.
// False when the link leads nowhere on this machine (a store that the settings do not name);
// throws when the window could not open it.
bool OpenBrowserLink(const String& url);

// The address that is really opened: with the player's language, and store links as web pages.
// Empty for a store link when the settings name no store ("store.url").
String CompleteBrowserLink(const String& url, const String& languageCode);

}  // namespace pivra::morla::ui
