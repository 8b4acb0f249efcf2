#include "framework/foundation/math/FastMath.h"

#include <climits>

#include "framework/foundation/lang/JMath.h"

using java::lang::JMath;

namespace pivra::morla::m3d4::util3d {
namespace {

// Everything is worked out in double and rounded once, so results do not vary with the C library.
float Degrees(double radians) { return static_cast<float>(JMath::ToDegrees(radians)); }

}  // namespace

float FastMath::Sin(float a) { return static_cast<float>(JMath::Sin(JMath::ToRadians(a))); }

float FastMath::Cos(float a) { return static_cast<float>(JMath::Cos(JMath::ToRadians(a))); }

float FastMath::Tan(float a) {
  return std::isfinite(a) ? static_cast<float>(JMath::Tan(JMath::ToRadians(a))) : 0;
}

float FastMath::Asin(float a) {
  if (a < -1 || a > 1) throw ArithmeticException(String("asin OutOfRange:") + a + " / [-1, 1]");
  if (std::isnan(a)) throw ArgumentException("The sine is not a number.");
  return Degrees(std::asin(double{a}));
}

float FastMath::Acos(float a) { return Degrees(std::acos(double{a})); }

float FastMath::Atan(float a) { return Degrees(std::atan(double{a})); }

float FastMath::Atan2(float a, float b) {
  // Adding 0 turns -0 into 0, whose angle is 180 rather than -180.
  const float angle = Degrees(std::atan2(b + 0.0, double{a}));
  return b < 0 ? angle + 180 : angle;
}

int FastMath::FloatToInnerInt(float v) {
  const float scaled = v * INNER_ONE;
  if (Abs(scaled) > 0x1p31f)
    throw ArgumentException(String::Of(v) + " is too large for fixed point.");
  return scaled == 0x1p31f ? INT_MAX : ToInt(scaled);
}

}  // namespace pivra::morla::m3d4::util3d
