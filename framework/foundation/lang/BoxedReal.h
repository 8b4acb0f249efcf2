#pragma once

#include <cmath>
#include <limits>

#include "framework/foundation/lang/Boxed.h"
#include "framework/foundation/lang/NumberText.h"

namespace java::lang {

// What JFloat and JDouble share.
template <std::floating_point T>
class BoxedReal : public Boxed<T> {
 public:
  static constexpr T MAX_VALUE = std::numeric_limits<T>::max();
  static constexpr T MIN_VALUE = -MAX_VALUE;
  static constexpr T NaN = std::numeric_limits<T>::quiet_NaN();
  static constexpr T POSITIVE_INFINITY = std::numeric_limits<T>::infinity();
  static constexpr T NEGATIVE_INFINITY = -POSITIVE_INFINITY;

  constexpr BoxedReal(double value) : Boxed<T>(static_cast<T>(value)) {}

  using Boxed<T>::ToString;
  bool IsNaN() const { return IsNaN(this->value_); }
  bool IsInfinite() const { return IsInfinite(this->value_); }

  static String ToString(T value) { return String::Of(value); }
  static bool IsNaN(T value) { return std::isnan(value); }
  static bool IsInfinite(T value) { return std::isinf(value); }
};

}  // namespace java::lang
