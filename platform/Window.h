#pragma once

#include <string>

namespace platform {

class Gpu;
class Input;

enum class Orientation {
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  AutoRotation
};

// What the player did to the window since the last Pump.
struct WindowEvents {
  bool closeRequested = false;  // the close button: the game may ask first
  bool terminate = false;       // a signal: end now, without a question
};

// The screen that the game draws on. UI thread only, but for the size.
class Window {
 public:
  virtual ~Window() = default;

  // Pixels that are drawn; never below 1. They change only in Pump.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The size before any SetResolution.
  virtual int FullWidth() const { return Width(); }
  virtual int FullHeight() const { return Height(); }
  virtual float Dpi() const = 0;
  virtual bool HasFocus() const = 0;
  virtual bool IsMinimized() const = 0;
  // Brings the window before the player, also from being minimised.
  virtual void Raise() = 0;
  // Asks for another drawing size. False when it is refused; otherwise in force
  // after the next Pump.
  virtual bool SetResolution(int width, int height) = 0;

  virtual WindowEvents Pump(Input& input) = 0;
  // Shows the GPU's screen buffer.
  virtual void Show(Gpu& gpu) = 0;

  // Switches the input method on, with its candidate list near this area
  // (pixels, y downwards).
  virtual void StartTextInput(int x, int y, int width, int height) = 0;
  virtual void StopTextInput() = 0;
  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  // Hands a link to the desktop's opener, never to a shell.
  virtual bool OpenUrl(const std::string& url) = 0;

  // Remembered for the phone layout, which asks for them; neither changes the
  // window.
  bool IsFullscreen() const { return fullscreen_; }
  void SetFullscreen(bool enable) { fullscreen_ = enable; }
  Orientation GetOrientation() const { return orientation_; }
  void SetOrientation(Orientation orientation) { orientation_ = orientation; }
  // Whether the picture turns with the device it is shown on. A desktop window
  // never does: its shape is the one the player gives it.
  virtual bool TurnsWithDevice() const { return false; }

 private:
  bool fullscreen_ = false;
  Orientation orientation_ = Orientation::Portrait;
};

}  // namespace platform
