// Web pages that the game opens in the desktop's browser.
#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::system {

// Opens `url` in the browser. Where no browser takes it, a message over the screen says so, since
// the player would otherwise see nothing come of the choice. True when the page was handed over.
bool OpenWebPage(const String& url);

}  // namespace quilmar::system
