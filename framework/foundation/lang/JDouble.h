#pragma once

#include "framework/foundation/lang/BoxedReal.h"

namespace java::lang {

// A boxed double.
class JDouble : public BoxedReal<double> {
 public:
  using BoxedReal::BoxedReal;
  constexpr double DoubleValue() const { return value_; }

  static double ParseDouble(const String& text) { return number_text::ParseReal(text); }
  static JDouble ValueOf(const String& text) { return ParseDouble(text); }
};

}  // namespace java::lang
