#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::surface {

// A component's answer when it is asked for a touch value: a number, or "not mine".
struct TouchValue {
  static const TouchValue Empty;

  constexpr TouchValue() = default;
  constexpr TouchValue(int value) : Value(value), Active(true) {}
  constexpr TouchValue(bool active) : Active(active) {}

  constexpr operator int() const { return Value; }
  constexpr explicit operator bool() const { return Active; }
  String ToString() const { return String::Of(Value); }

  int Value = 0;
  bool Active = false;
};

inline constexpr TouchValue TouchValue::Empty;

}  // namespace pivra::morla::surface
