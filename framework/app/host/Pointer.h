/*
 * Reduces a frame's mouse or touch input to one position and three button flags, with touches
 * taking precedence over the mouse.
 */
#pragma once

#include "platform/Input.h"

namespace pivra::morla::host {

// The mouse or the first finger in one frame, in screen pixels from the top left.
struct Pointer {
  static Pointer Of(const platform::Input& input, int screenHeight) {
    const auto at = [&](float x, float y) {
      // Input counts y from the bottom, so it is flipped to match Area.
      return Pointer{.x = static_cast<int>(x), .y = screenHeight - static_cast<int>(y)};
    };
    if (input.Touches().empty()) {
      Pointer mouse = at(input.MouseX(), input.MouseY());
      mouse.pressed = input.GetMouseButtonDown(0);
      mouse.held = input.GetMouseButton(0);
      mouse.released = input.GetMouseButtonUp(0);
      return mouse;
    }
    const platform::Touch& touch = input.Touches().front();
    Pointer finger = at(touch.x, touch.y);
    finger.pressed = touch.phase == platform::TouchPhase::Began;
    finger.released = touch.phase == platform::TouchPhase::Ended;
    // A cancelled touch is neither held nor released, so Prompt forgets the pressed button without
    // answering.
    finger.held = !finger.released && touch.phase != platform::TouchPhase::Canceled;
    return finger;
  }

  int x = 0, y = 0;
  bool pressed = false, held = false, released = false;
};

}  // namespace pivra::morla::host
