#pragma once

#include <cstdint>
#include <functional>

#include "framework/app/manager/ApplicationManager.h"
#include "framework/foundation/Core.h"

namespace platform {
struct Bitmap;
struct DesktopOptions;
class Gpu;
class Machine;
}  // namespace platform
namespace pivra::morla::native {
class NativePlugin;
}
namespace pivra::morla::ui {
class IApplication;
}

namespace pivra::morla::host {

// Owns the loop: creates the root on the current machine, calls it in the order of a frame, and
// ends it. An error from any of those calls is logged, and the frame goes on with the next.
//
// A game's main() calls RunOnDesktop. A script makes a HeadlessMachine and a Host, and steps it.
class Host final : private ui::MainObject {
 public:
  using RootFactory = std::function<Ref<ui::IApplication>()>;

  // Opens the window and runs to the end. Returns the exit status; when the computer cannot run
  // the game, one line on stderr says why.
  static int RunOnDesktop(const RootFactory& makeRoot, const platform::DesktopOptions& options);

  // Creates and starts the root. Without a plug-in a DesktopPlugin serves.
  explicit Host(const RootFactory& makeRoot, Ref<native::NativePlugin> plugin = nullptr);
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  ~Host() { Quit(); }

  // One frame, and the sleep until the next. False once the program has ended.
  bool Step();
  // One frame with real rasterising, whatever the GPU does otherwise, and its picture.
  platform::Bitmap StepAndCapture();
  void Run();
  // Ends the root without a question, releases the waiting workers and joins them, and disposes
  // the packs that the game loaded.
  void Quit();

  bool IsRunning() const { return running_; }
  // How long the last Step worked on its frame, without the sleep after it, on the machine's clock.
  int64_t LastFrameMicros() const { return lastFrameMicros_; }
  // Null once the program has ended.
  Ptr<ui::IApplication> Root() const { return root_; }

 private:
  RootFactory RootType() const override { return rootType_; }
  void DestroyRoot() override;
  void AddRoot(const RootFactory& type) override;

  void TakeWindowEvents();
  void AskToQuit();
  void FollowSize();
  void FollowFocus();
  void Compose();
  void Repaint();
  void FollowBlocks(platform::Gpu& gpu);
  void SleepUntilNextFrame();

  platform::Machine& machine_;
  RootFactory rootType_;
  Ref<ui::IApplication> root_;
  // Roots that booted another game. Their calls may still be under way, so they go between frames.
  Vector<Ref<ui::IApplication>> replacedRoots_;
  bool running_ = true;
  bool focused_ = true;
  bool paused_ = false;
  int width_;
  int height_;
  int64_t frameDueMicros_ = 0;
  int64_t lastFrameMicros_ = 0;
};

}  // namespace pivra::morla::host
