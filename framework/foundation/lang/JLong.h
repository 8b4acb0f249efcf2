#pragma once

#include "framework/foundation/lang/Boxed.h"
#include "framework/foundation/lang/NumberText.h"

namespace java::lang {

// A boxed 64-bit integer. Its texts follow the rules of JInteger.
class JLong : public Boxed<int64_t> {
 public:
  static constexpr int64_t MIN_VALUE = INT64_MIN;
  static constexpr int64_t MAX_VALUE = INT64_MAX;

  using Boxed::Boxed;
  using Boxed::ToString;
  constexpr int64_t LongValue() const { return value_; }

  static int64_t ParseLong(const String& text, int radix = 10) {
    return number_text::ParseInteger(text, radix, 64);
  }
  static String ToString(int64_t value) { return String::Of(value); }
  static String ToString(int64_t value, int /*radix*/) { return number_text::SignedHex(value); }
};

}  // namespace java::lang
