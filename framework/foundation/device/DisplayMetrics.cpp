#include "framework/foundation/device/DisplayMetrics.h"

#include "platform/Machine.h"
#include "platform/Window.h"

namespace pivra::morla::util {

void DisplayMetrics::Update() { Current() = Measure(); }

DisplayMetrics::Values& DisplayMetrics::Current() {
  static Values values = Measure();
  return values;
}

// The densities stay at their defaults: a window is as large as the player drags it, so the
// monitor's dots per inch say nothing about how large a finger is against the game.
DisplayMetrics::Values DisplayMetrics::Measure() {
  const platform::Window& window = platform::Machine::Current().window();
  return {.widthPixels = window.Width(), .heightPixels = window.Height()};
}

}  // namespace pivra::morla::util
