/*
 * Answers whether a controller button, given by its number as text, is held, just pressed or just
 * released, by turning the text into a key code and putting the caller's question to the
 * platform's input.
 */
#include "framework/app/root/EditorPad.h"

#include "platform/Input.h"
#include "platform/Machine.h"

namespace pivra::morla::ui {
namespace {

using platform::Input;
using platform::KeyCode;

bool Ask(bool (Input::*question)(KeyCode) const, const String& name) {
  constexpr int FIRST = static_cast<int>(KeyCode::JoystickButton0);
  if (name.IsNullOrEmpty()) return false;
  // "3" matches the code three places after JoystickButton0; text that equals no number in the
  // range falls through to false.
  for (int code = FIRST; code < platform::KEY_CODE_COUNT; code++) {
    if (name != String::Of(code - FIRST)) continue;
    return (platform::Machine::Current().input().*question)(static_cast<KeyCode>(code));
  }
  return false;
}

}  // namespace

bool EditorPad::GetKey(const String& name) { return Ask(&Input::GetKey, name); }
bool EditorPad::GetKeyDown(const String& name) { return Ask(&Input::GetKeyDown, name); }
bool EditorPad::GetKeyUp(const String& name) { return Ask(&Input::GetKeyUp, name); }

}  // namespace pivra::morla::ui
