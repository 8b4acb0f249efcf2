#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Window.h"

namespace platform {

struct WindowOptions {
  std::string title = "Quilmar";
  // The window opens at the largest whole multiple of this size that fits the desktop, and nothing
  // is ever drawn smaller than it.
  int logicalWidth = 240;
  int logicalHeight = 300;
  // Above 0: the multiple to open at.
  int scale = 0;
  bool controllers = false;
  // Alt+Return switches between the window and the full screen; the window opens as last left,
  // and tells of each switch.
  bool fullscreen = false;
  std::function<void(bool fullscreen)> onFullscreen;
};

// A resizable window with a current OpenGL ES 3 context. While it lives, SIGINT and SIGTERM are
// reported by Pump; a second one ends the process. Throws StartupError.
std::unique_ptr<Window> MakeSdlWindow(const WindowOptions& options);

// A window with the message and an OK button, for an error that ends the start; it returns once
// the player has closed it. Without a display it shows nothing.
void ShowErrorWindow(const std::string& title, const std::string& message);

}  // namespace platform
