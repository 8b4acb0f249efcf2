#include "platform/desktop/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <optional>

namespace platform {
namespace {

// The window that the property of this window names, as a window manager names its own.
std::optional<::Window> NamedWindow(Display* display, ::Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const bool read = XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type,
                                       &format, &count, &after, &data) == Success;
  std::optional<::Window> named;
  if (read && data && type == XA_WINDOW && format == 32 && count == 1) {
    named = *reinterpret_cast<const ::Window*>(data);
  }
  if (data) XFree(data);
  return named;
}

}  // namespace

bool HasWindowManager(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  const std::optional<::Window> manager = NamedWindow(display, DefaultRootWindow(display), check);
  // A manager that has ended leaves its name on the root; its own window is then gone.
  return manager && NamedWindow(display, *manager, check) == manager;
}

}  // namespace platform
