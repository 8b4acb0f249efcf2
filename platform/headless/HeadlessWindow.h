#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "platform/Window.h"

namespace platform {

// A window that exists only as numbers. A script plays the desktop's part; what it does is in force
// after the next Pump.
class HeadlessWindow final : public Window {
 public:
  HeadlessWindow(int width, int height);

  void Resize(int width, int height);
  void RequestClose() { events_.closeRequested = true; }
  void RequestTerminate() { events_.terminate = true; }

  bool focused = true;
  bool minimized = false;
  // A phone does, the desktop does not.
  bool acceptsResolutions = false;
  bool textInput = false;
  std::string clipboard;
  std::vector<std::string> openedUrls;
  // False stands for a desktop without a browser: addresses are then refused, not kept.
  bool opensUrls = true;
  // A phone's picture turns with it, a desktop window's does not.
  bool turnsWithDevice = false;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  int FullWidth() const override { return fullWidth_; }
  int FullHeight() const override { return fullHeight_; }
  float Dpi() const override { return 96; }
  bool HasFocus() const override { return focused; }
  bool IsMinimized() const override { return minimized; }
  void Raise() override { minimized = false; }
  bool SetResolution(int width, int height) override;
  WindowEvents Pump(Input& input) override;
  void Show(Gpu& /*gpu*/) override {}
  void StartTextInput(int, int, int, int) override { textInput = true; }
  void StopTextInput() override { textInput = false; }
  std::string ClipboardText() override { return clipboard; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  bool OpenUrl(const std::string& url) override;
  bool TurnsWithDevice() const override { return turnsWithDevice; }

 private:
  std::atomic<int> width_, height_;
  std::atomic<int> fullWidth_, fullHeight_;
  int nextWidth_, nextHeight_;
  bool resized_ = false;
  WindowEvents events_;
};

}  // namespace platform
