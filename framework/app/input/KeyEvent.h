#pragma once

namespace pivra::morla::ui {

// A physical key going down or up.
class KeyEvent {
 public:
  static constexpr int ACTION_DOWN = 0;
  static constexpr int ACTION_UP = 1;

  static constexpr int KEYCODE_HOME = 278;
  static constexpr int KEYCODE_BACK = 27;
  static constexpr int KEYCODE_FOCUS = 311;

  KeyEvent(int action, int keyCode) : action_(action), keyCode_(keyCode) {}

  int GetAction() const { return action_; }
  int GetKeyCode() const { return keyCode_; }
  // Keypads do their own repeating.
  int GetRepeatCount() const { return 0; }

 private:
  int action_;
  int keyCode_;
};

}  // namespace pivra::morla::ui
