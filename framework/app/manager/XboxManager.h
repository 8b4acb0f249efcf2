#pragma once

#include <atomic>

#include "framework/foundation/Core.h"

namespace pivra::morla::type {
class Point;
}

namespace pivra::morla::ui {

class Graphics;

// Where a console build signs in and serves its account. On this build it has nothing to do.
class XboxManager {
 public:
  static void Create() {}
  static void Initialize() { initialized_ = true; }
  static void Update() {}
  static void Finish();
  static void DrawGamerTag(Graphics&) {}
  static void DrawGamerTag(Graphics&, const type::Point& /*offset*/) {}
  // Blocks until the player has answered, so it is for worker threads only.
  static void ShowErrorDialog(const String& title, int code);

  static inline std::atomic<bool> stopExecution_ = false;
  static inline std::atomic<bool> initialized_ = false;
};

}  // namespace pivra::morla::ui
