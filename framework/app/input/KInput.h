#pragma once

#include "platform/KeyCode.h"

namespace pivra::morla::ui {

// What the player is doing with any device, sampled once per frame of the host.
class KInput {
 public:
  static constexpr int STATE_NONE = 0;
  static constexpr int STATE_DOWN = 1;
  static constexpr int STATE_PRESS = 2;
  static constexpr int STATE_UP = -1;

  static void Update();

  static bool GetKey(platform::KeyCode key);
  static bool GetKeyDown(platform::KeyCode key);
  static bool GetKeyUp(platform::KeyCode key);
  // 0.1 for each notch away from the player.
  static float GetMouseWheel() { return wheel_; }
  static bool IsMouseWheelMove() { return mouseWheelMove_; }

  static inline bool anyKey = false;  // mouse and controller buttons count
  static inline bool anyJoystick = false;
  static inline bool anyKeyboard = false;  // set by the canvas's key decision

 private:
  static inline float wheel_ = 0;
  static inline bool mouseWheelMove_ = false;
  static inline int mouseWheelMoveWait_ = 0;
};

}  // namespace pivra::morla::ui
