#pragma once

#include <chrono>
#include <string>

namespace platform {

// Hands a link to the desktop's opener as its one argument, never through a shell, and tells
// whether it was taken: an opener that is missing, or that ends at once with a failure (no
// browser to open the link with), refuses it. One that is still running after `patience` has
// started a browser of its own in the foreground, and is left to run.
bool OpenLinkWithDesktop(const std::string& url,
                         std::chrono::milliseconds patience = std::chrono::milliseconds(1500),
                         const std::string& opener = "xdg-open");

}  // namespace platform
