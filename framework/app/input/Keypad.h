#pragma once

#include "framework/app/input/Keys.h"
#include "framework/foundation/Core.h"

namespace pivra::morla::component {
class UIComponent;
}
namespace pivra::morla::form {
class FormBase;
}

namespace pivra::morla::ui {

// One owner's view of the keys. Presses gather in the work fields at any time; DecideKeyState turns
// them into the state that the queries see for one frame. Intervals count such decisions.
class Keypad {
 public:
  static constexpr int KEYBUFFER_SIZE = 60;

  // Set for a frame whose arrow key came from the wheel: every notch is to count.
  static inline bool InvalidKeyRepeat = false;

  Keypad() = default;
  explicit Keypad(Ptr<form::FormBase> form) : form_(form) {}
  explicit Keypad(Ptr<component::UIComponent> component) : component_(component) {}

  void DecideKeyState();
  void ClearKeyBuffer();

  int GetKeyState() const { return keyState_; }
  int GetKeypadState() const { return keyStateWork_; }
  bool CheckKeyState(int key) const { return (key & keyState_) != 0; }
  // Reports a new press once.
  bool CheckKeyPulse(int key);
  // Leaves the press for the next caller, unless it is KEY_BACK.
  bool GetKeyPulse(int key);
  // True on a new press, and in every frame once the key alone has been held for `interval` more.
  bool CheckKeyRepeat(int key, int interval) const;
  bool CheckKeyDouble(int key, int interval) const;
  bool GetJoystickPress(int index) const;
  bool GetJoystickDown(int index) const;
  String ToString() const;

  // Written by the canvas.
  int keyStateWork_ = 0;
  int keyEventState_ = 0;    // held for the next decision only
  int keyPulseInvalid_ = 0;  // gives no pulse at the next decision
  int keyPulse_ = 0;
  bool keyBackWork_ = false;
  bool physicalInputWork_ = false;
  bool physicalInput_ = false;

 private:
  // The keys of an earlier decision; 1 is the newest.
  int History(int age) const;

  Ptr<form::FormBase> form_;
  Ptr<component::UIComponent> component_;
  FixedArray<int, KEYBUFFER_SIZE> keyBuffer_;
  int keyBufIndex_ = 0;
  int keyState_ = 0;
  bool keyBack_ = false;
};

}  // namespace pivra::morla::ui
