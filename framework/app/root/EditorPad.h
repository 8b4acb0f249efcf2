#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

// The controller of a developer run. Each field is the number, as text, of the button that plays
// that part; an empty or absent one is never pressed.
struct EditorPad {
  static bool GetKey(const String& name);
  static bool GetKeyDown(const String& name);
  static bool GetKeyUp(const String& name);

  String Up, Right, Down, Left;
  String A, B, L, R;
  String Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9;
  String Mode;
};

}  // namespace pivra::morla::ui
