#pragma once

#include <string>

struct SDL_Window;

namespace platform {

// An SDL window whose OpenGL ES 3 context is current for as long as it lives. It starts hidden.
class GlWindow {
 public:
  enum class Display { Desktop, Offscreen };

  // Throws StartupError without a display or without OpenGL ES 3.
  GlWindow(Display display, const std::string& title);
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow();

  SDL_Window* get() const { return window_; }

 private:
  void Close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace platform
