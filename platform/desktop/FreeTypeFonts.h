#pragma once

#include <memory>
#include <string>

#include "platform/Fonts.h"

namespace platform {

// The installed Noto Sans CJK, with any other installed font for what it lacks. A file such as
// "Fonts/default-th.ttf" (or ".otf") under `resourceFolder` takes the place of the font of its
// name. Throws StartupError when no font is installed at all.
std::unique_ptr<Fonts> MakeFreeTypeFonts(const std::string& resourceFolder = "");

}  // namespace platform
