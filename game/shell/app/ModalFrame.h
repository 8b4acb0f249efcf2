#pragma once

#include <functional>

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::main {

// The turns of a loop that holds the UI thread, as a blocking exchange with a server does. The
// window has to stay alive meanwhile: each turn takes its events and the input, serves the work
// that other threads hand to the UI thread, and shows what the loop painted.
class ModalFrame {
 public:
  // The start of a turn. False when the loop is to stop: the program is ending, or the player
  // closed the window, which is then asked about as soon as the forms run again.
  static bool Begin();
  // Paints the whole screen through `paint` and shows it.
  static void Show(const std::function<void(pivra::morla::ui::Graphics& g)>& paint);
};

}  // namespace quilmar::main
