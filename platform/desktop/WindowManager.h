// What the desktop's window manager does for a window, where SDL cannot tell.
#pragma once

struct SDL_Window;

namespace platform {

// Whether a manager places the windows of the window's desktop. An X server without one grants
// every move and size at once and never answers a request for the full screen. Other desktops
// always have one.
bool HasWindowManager(SDL_Window* window);

}  // namespace platform
