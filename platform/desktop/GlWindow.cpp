#include "platform/desktop/GlWindow.h"

#include <SDL.h>

#include "platform/Machine.h"

namespace platform {
namespace {

constexpr int FIRST_SIDE = 64;

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

void StartVideo(GlWindow::Display display) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (display == GlWindow::Display::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (!IsSet("SDL_VIDEODRIVER")) {
    // Left to itself SDL would settle for a driver that shows nothing.
    const bool x11 = IsSet("DISPLAY");
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) throw StartupError("no display: DISPLAY and WAYLAND_DISPLAY are not set");
    const char* drivers = x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw StartupError(std::string("no display: ") + SDL_GetError());
  }
}

// Depth and stencil belong to the GPU's own screen buffer, which is only copied to the window.
void AskForGles3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// Windows and offscreen machines come and go in tests. Held once more than any window holds it,
// the GL driver stays loaded for the life of the process, so it starts once and its caches stay
// reachable.
void KeepDriverLoaded() {
  [[maybe_unused]] static const bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
}

}  // namespace

GlWindow::GlWindow(Display display, const std::string& title) {
  StartVideo(display);
  KeepDriverLoaded();
  AskForGles3();
  window_ = SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, FIRST_SIDE, FIRST_SIDE,
      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    const std::string reason = SDL_GetError();
    Close();
    throw StartupError("OpenGL ES 3.0 is not available: " + reason);
  }
  // The host paces the frames.
  SDL_GL_SetSwapInterval(0);
}

GlWindow::~GlWindow() { Close(); }

// SDL's video and the GL driver stay started for the next window, until the process ends.
void GlWindow::Close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

}  // namespace platform
