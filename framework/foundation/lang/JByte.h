#pragma once

#include "framework/foundation/lang/Boxed.h"
#include "framework/foundation/lang/NumberText.h"

namespace java::lang {

// A boxed signed byte.
class JByte : public Boxed<int8_t> {
 public:
  static constexpr int8_t MIN_VALUE = INT8_MIN;
  static constexpr int8_t MAX_VALUE = INT8_MAX;

  constexpr JByte(int value) : Boxed(static_cast<int8_t>(value)) {}
  constexpr int8_t ByteValue() const { return value_; }

  static int8_t ParseByte(const String& text, int radix = 10) {
    return static_cast<int8_t>(number_text::ParseInteger(text, radix, 8));
  }
};

}  // namespace java::lang
