#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

// The last step of Canvas::OpenBrowser, on the UI thread: tells the forms and opens the link.
// Throws when nothing could be opened.
void OpenBrowserLink(const String& url);

// The address that is really opened: with the player's language, and store links as web pages.
// Empty for a store link when the settings name no store ("store.url").
String CompleteBrowserLink(const String& url, const String& languageCode);

}  // namespace pivra::morla::ui
