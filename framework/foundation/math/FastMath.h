#pragma once

#include <cmath>

#include "framework/foundation/Core.h"

namespace pivra::morla::m3d4::util3d {

// Float arithmetic with angles in degrees, and fixed-point numbers in steps of 1/4096.
class FastMath {
 public:
  static constexpr float Abs(float a) { return a < 0 ? -a : a; }
  static constexpr float Add(float x, float y) { return x + y; }
  static constexpr float Sub(float x, float y) { return x - y; }
  static constexpr float Mul(float x, float y) { return x * y; }
  static constexpr float Div(float x, float y) { return x / y; }
  static float Sqrt(float x) { return std::sqrt(x); }

  static float Sin(float a);
  static float Cos(float a);
  // 0 for an angle that is not finite.
  static float Tan(float a);
  // Outside -1 to 1 it is an ArithmeticException.
  static float Asin(float a);
  static float Acos(float a);
  static float Atan(float a);
  // The angle of the line through (0, 0) and (a, b): 0 to 180.
  static float Atan2(float a, float b);

  static int FloatToInnerInt(float v);
  static constexpr float InnerIntToFloat(int v) { return static_cast<float>(v) / INNER_ONE; }

 private:
  static constexpr float INNER_ONE = 4096;
};

}  // namespace pivra::morla::m3d4::util3d
