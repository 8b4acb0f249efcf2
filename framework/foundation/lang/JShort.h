#pragma once

#include "framework/foundation/lang/Boxed.h"
#include "framework/foundation/lang/NumberText.h"

namespace java::lang {

// A boxed 16-bit integer.
class JShort : public Boxed<int16_t> {
 public:
  static constexpr int16_t MIN_VALUE = INT16_MIN;
  static constexpr int16_t MAX_VALUE = INT16_MAX;

  constexpr JShort(int value) : Boxed(static_cast<int16_t>(value)) {}
  constexpr int16_t ShortValue() const { return value_; }

  static int16_t ParseShort(const String& text, int radix = 10) {
    return static_cast<int16_t>(number_text::ParseInteger(text, radix, 16));
  }
};

}  // namespace java::lang
