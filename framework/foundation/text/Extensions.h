#pragma once

#include <cmath>

#include "framework/foundation/Core.h"

namespace pivra::morla::util {

// Numbers with a fixed count of places.
class Extensions {
 public:
  // What stands behind the point, with the number's sign.
  template <std::floating_point T>
  static T GetDecimals(T v) {
    return v - std::trunc(v);
  }

  // At least `figures` places before the point, padded with blanks; the decimals are cut.
  static String ToString(double v, int figures, int decimals) {
    const String whole = String::Of(ToLong(v)).PadLeft(figures);
    if (decimals < 1) return whole;
    const int fraction = ToInt(Abs(GetDecimals(v)) * std::pow(10, decimals));
    return whole + "." + String::Of(fraction).PadLeft(decimals, u'0');
  }
};

}  // namespace pivra::morla::util
