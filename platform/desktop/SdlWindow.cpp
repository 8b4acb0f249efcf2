#include "platform/desktop/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdlib>

#include "platform/Gpu.h"
#include "platform/desktop/GlWindow.h"
#include "platform/desktop/LinkOpener.h"
#include "platform/desktop/SdlInput.h"
#include "platform/desktop/WindowManager.h"

namespace platform {
namespace {

// The rest of the desktop is left for the title bar and for panels that SDL does not know of.
constexpr float DESKTOP_SHARE = 0.92f;
constexpr float USUAL_DPI = 96;

std::atomic<bool> signalled = false;

void OnSignal(int number) {
  signalled = true;
  std::signal(number, SIG_DFL);
}

void HandleSignals(void (*handler)(int)) {
  std::signal(SIGINT, handler);
  std::signal(SIGTERM, handler);
}

class SdlWindow final : public Window {
 public:
  explicit SdlWindow(const WindowOptions& options)
      : options_(options),
        window_(GlWindow::Display::Desktop, options.title),
        input_(options.controllers) {
    FitToDesktop();
    SDL_SetWindowMinimumSize(window_.get(), options.logicalWidth, options.logicalHeight);
    if (options.fullscreen) ShowFullscreen(true);
    SDL_ShowWindow(window_.get());
    SDL_EnableScreenSaver();
    Measure();
    signalled = false;
    HandleSignals(OnSignal);
  }

  ~SdlWindow() override { HandleSignals(SIG_DFL); }

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  bool HasFocus() const override { return focused_; }
  bool IsMinimized() const override { return minimized_; }

  float Dpi() const override {
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), nullptr, &dpi, nullptr);
    return dpi > 0 ? dpi : USUAL_DPI;
  }

  void Raise() override {
    if (minimized_) SDL_RestoreWindow(window_.get());
    SDL_RaiseWindow(window_.get());
  }

  // The window's size is the player's choice, and text is to be as sharp as the window allows.
  bool SetResolution(int width, int height) override {
    return width == width_ && height == height_;
  }

  WindowEvents Pump(Input& input) override {
    WindowEvents events{.terminate = signalled};
    SDL_PumpEvents();
    Measure();
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) events.closeRequested = true;
      if (event.type == SDL_WINDOWEVENT) Follow(event.window);
      if (IsFullscreenSwitch(event)) {
        if (event.type == SDL_KEYDOWN && !event.key.repeat) SwitchFullscreen();
        continue;
      }
      input_.Translate(event, {width_, height_, windowWidth_, windowHeight_}, input);
    }
    return events;
  }

  void Show(Gpu& gpu) override {
    if (minimized_) return;
    gpu.Present(pixelWidth_, pixelHeight_);
    SDL_GL_SwapWindow(window_.get());
  }

  void StartTextInput(int x, int y, int width, int height) override {
    SDL_Rect area{x * windowWidth_ / width_, y * windowHeight_ / height_,
                  width * windowWidth_ / width_, height * windowHeight_ / height_};
    SDL_SetTextInputRect(&area);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  }

  void StopTextInput() override { SDL_StopTextInput(); }

  std::string ClipboardText() override {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
  }

  void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

  // SDL's own opener reports success even where no opener or browser is there to take the link.
  bool OpenUrl(const std::string& url) override { return OpenLinkWithDesktop(url); }

 private:
  // Alt+Return, whose Return the game never sees.
  static bool IsFullscreenSwitch(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT);
  }

  void SwitchFullscreen() {
    const bool on = !covering_ && !(SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN);
    if (!ShowFullscreen(on)) return;
    if (options_.onFullscreen) options_.onFullscreen(on);
  }

  bool ShowFullscreen(bool on) {
    // Without a manager SDL takes the full screen as granted, though nobody resized the window,
    // and the display's whole picture would be drawn into the window as it stood.
    if (!HasWindowManager(window_.get())) return CoverDisplay(on);
    return SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
  }

  // Where no manager stands between, the server itself moves and sizes the window: over the whole
  // display and back to where it was.
  bool CoverDisplay(bool on) {
    SDL_Window* window = window_.get();
    if (on == covering_) return true;
    if (on) {
      SDL_Rect display{};
      if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) return false;
      SDL_GetWindowPosition(window, &windowed_.x, &windowed_.y);
      SDL_GetWindowSize(window, &windowed_.w, &windowed_.h);
      SDL_SetWindowPosition(window, display.x, display.y);
      SDL_SetWindowSize(window, display.w, display.h);
      SDL_RaiseWindow(window);
    } else {
      SDL_SetWindowSize(window, windowed_.w, windowed_.h);
      SDL_SetWindowPosition(window, windowed_.x, windowed_.y);
    }
    covering_ = on;
    return true;
  }

  void FitToDesktop() {
    Measure();
    // On a HiDPI desktop a window is sized in points, each of several pixels.
    const float pixelsAPoint = static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
    int scale = options_.scale;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_.get()), &desktop) == 0) {
      const auto fitting = [&](int points, int logical) {
        return static_cast<int>(static_cast<float>(points) * pixelsAPoint * DESKTOP_SHARE) /
               logical;
      };
      const int largest = std::min(fitting(desktop.w, options_.logicalWidth),
                                   fitting(desktop.h, options_.logicalHeight));
      // A scale asked for is kept as long as the window fits on the desktop.
      scale = scale < 1 ? largest : std::min(scale, std::max(largest, 1));
    }
    const auto points = [&](int logical) {
      return static_cast<int>(
          std::ceil(static_cast<float>(logical * std::max(scale, 1)) / pixelsAPoint));
    };
    SDL_SetWindowSize(window_.get(), points(options_.logicalWidth), points(options_.logicalHeight));
    SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }

  void Measure() {
    SDL_GetWindowSize(window_.get(), &windowWidth_, &windowHeight_);
    SDL_GL_GetDrawableSize(window_.get(), &pixelWidth_, &pixelHeight_);
    windowWidth_ = std::max(windowWidth_, 1);
    windowHeight_ = std::max(windowHeight_, 1);
    // Some window managers ignore the minimum size. The picture is then squeezed, not laid out.
    width_ = std::max(pixelWidth_, options_.logicalWidth);
    height_ = std::max(pixelHeight_, options_.logicalHeight);
  }

  void Follow(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
      case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
      case SDL_WINDOWEVENT_MINIMIZED: minimized_ = true; break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED: minimized_ = false; break;
      default: break;
    }
  }

  const WindowOptions options_;
  GlWindow window_;
  SdlInput input_;
  std::atomic<int> width_ = 1, height_ = 1;
  int pixelWidth_ = 1, pixelHeight_ = 1;
  int windowWidth_ = 1, windowHeight_ = 1;
  // Until told otherwise: without a window manager nobody ever gives the focus.
  bool focused_ = true;
  bool minimized_ = false;
  // The window covers a display that no manager looks after; its place before is kept.
  bool covering_ = false;
  SDL_Rect windowed_{};
};

}  // namespace

std::unique_ptr<Window> MakeSdlWindow(const WindowOptions& options) {
  return std::make_unique<SdlWindow>(options);
}

void ShowErrorWindow(const std::string& title, const std::string& message) {
  const auto named = [](const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
  };
  if (!named("DISPLAY") && !named("WAYLAND_DISPLAY")) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace platform
