#pragma once

#include "framework/foundation/lang/BoxedReal.h"

namespace java::lang {

// A boxed float.
class JFloat : public BoxedReal<float> {
 public:
  using BoxedReal::BoxedReal;
  constexpr float FloatValue() const { return value_; }

  static float ParseFloat(const String& text) {
    const auto value = static_cast<float>(number_text::ParseReal(text));
    if (IsInfinite(value)) throw OverflowException("\"" + text + "\" is too large for a float.");
    return value;
  }
  static JFloat ValueOf(const String& text) { return ParseFloat(text); }
};

}  // namespace java::lang
