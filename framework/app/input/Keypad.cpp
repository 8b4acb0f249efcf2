/*
 * Turns gathered key bits into one state per decision and answers queries from it. New presses
 * come from comparing two states, while repeats and double presses are read from a ring of the
 * last 60.
 */
#include "framework/app/input/Keypad.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/component/UIComponent.h"
#include "framework/app/form/FormBase.h"

namespace pivra::morla::ui {

void Keypad::DecideKeyState() {
  const int state = keyStateWork_ | keyEventState_;
  // Must run before keyState_ is replaced: with bit 1 held before and bits 1 and 2 now, only bit 2
  // gives a pulse.
  keyPulse_ = state & ~keyState_ & ~keyPulseInvalid_;
  keyState_ = state;
  keyBuffer_[keyBufIndex_] = state;
  keyBufIndex_ = (keyBufIndex_ + 1) % KEYBUFFER_SIZE;

  // The back and menu keys press these two and never release them.
  keyStateWork_ &= ~(KeyBits::KEY_SOFT1 | KeyBits::KEY_SOFT2);
  keyEventState_ = keyPulseInvalid_ = 0;
  keyBack_ = std::exchange(keyBackWork_, false);
  physicalInput_ = std::exchange(physicalInputWork_, false);
}

void Keypad::ClearKeyBuffer() {
  keyBuffer_.Fill(0);
  keyBufIndex_ = keyPulse_ = keyEventState_ = keyStateWork_ = keyState_ = 0;
}

bool Keypad::CheckKeyPulse(int key) {
  const bool pressed = GetKeyPulse(key);
  // KEY_BACK contains the bit of KEY_0, so clearing it here would swallow a press of that key.
  if (key != KeyBits::KEY_BACK) keyPulse_ &= ~key;
  return pressed;
}

bool Keypad::GetKeyPulse(int key) {
  if (key == KeyBits::KEY_BACK) return std::exchange(keyBack_, false);
  return (key & keyPulse_) != 0;
}

bool Keypad::CheckKeyRepeat(int key, int interval) const {
  if (InvalidKeyRepeat) return CheckKeyState(key);
  if (!(History(1) & key)) return false;
  if (!(History(2) & key)) return true;
  // With an interval of 10, ages 3 to 11 must hold this key alone, so repeating starts ten
  // decisions after the press. The ring limits useful intervals to 59.
  for (int age = 3; age <= interval + 1; age++) {
    if (!(History(age) & key) || (History(age) & ~key)) return false;
  }
  return true;
}

bool Keypad::CheckKeyDouble(int key, int interval) const {
  if (!(History(1) & key) || (History(2) & key)) return false;
  // With an interval of 5, the earlier press is sought at ages 3 to 7, and another key found first
  // spoils it.
  for (int age = 3; age < 3 + interval; age++) {
    if (History(age) & ~key) return false;
    if (History(age) & key) return true;
  }
  return false;
}

bool Keypad::GetJoystickPress(int index) const {
  return Canvas::GetInstance()->GetJoystickPress(index);
}
bool Keypad::GetJoystickDown(int index) const {
  return Canvas::GetInstance()->GetJoystickDown(index);
}

String Keypad::ToString() const {
  const String owner = form_        ? form_->ToString()
                       : component_ ? component_->GetTypeName()
                                    : "default";
  return "[" + owner + "] " + keyPulse_;
}

int Keypad::History(int age) const {
  // The index points at the next slot to write. At index 0, age 1 is slot 59; adding the size
  // keeps the sum from going negative.
  return keyBuffer_[(keyBufIndex_ + KEYBUFFER_SIZE - age % KEYBUFFER_SIZE) % KEYBUFFER_SIZE];
}

}  // namespace pivra::morla::ui
