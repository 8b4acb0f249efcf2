#pragma once

#include <functional>
#include <optional>

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

// The maker's picture, shown for three seconds before the first form on the desktop store target.
class SplashScreen {
 public:
  // Runs the frames at 60 a second until the splash ends or is dropped.
  static Ref<SplashScreen> Start();

  void Draw();
  bool IsDisposed() const { return isDisposed_; }
  // Puts the frame rate back.
  void Dispose();

  static inline std::function<void()> OnFinishedMethod;

 private:
  int64_t Elapsed();

  std::optional<int64_t> beginTime_;
  int bkTargetFrameRate_ = 0;
  bool isDisposed_ = false;
};

}  // namespace pivra::morla::ui
