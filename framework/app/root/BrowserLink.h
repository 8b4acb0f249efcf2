#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

// The last step of Canvas::OpenBrowser, on the UI thread: tells the forms and opens the link.
void OpenBrowserLink(const String& url);

// The address that is really opened: with the player's language, and store links as web pages.
String CompleteBrowserLink(const String& url, const String& languageCode);

}  // namespace pivra::morla::ui
