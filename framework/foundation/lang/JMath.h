#pragma once

#include <cmath>
#include <type_traits>

namespace java::lang {

// Everyday arithmetic; angles are in radians. Mixed arguments widen to their common type.
class JMath {
 public:
  static constexpr double E = 2.718281828459045;
  static constexpr double PI = 3.141592653589793;

  template <class T>
  static constexpr auto Abs(T a) {
    return a >= 0 ? +a : -a;
  }
  // With not-a-number on either side, both give b.
  template <class A, class B>
  static constexpr std::common_type_t<A, B> Max(A a, B b) {
    return a >= b ? a : b;
  }
  template <class A, class B>
  static constexpr std::common_type_t<A, B> Min(A a, B b) {
    return a <= b ? a : b;
  }
  // When the bounds cross, min wins.
  template <class A, class B, class C>
  static constexpr std::common_type_t<A, B, C> Clamp(A val, B min, C max) {
    const auto capped = val > max ? max : val;
    return capped < min ? min : capped;
  }

  static double Ceil(double a) { return std::ceil(a); }
  static double Floor(double a) { return std::floor(a); }
  static double Cos(double a) { return std::cos(a); }
  static double Sin(double a) { return std::sin(a); }
  static double Tan(double a) { return std::tan(a); }
  static double Sqrt(double a) { return std::sqrt(a); }
  static constexpr double ToDegrees(double radians) { return radians * 180.0 / PI; }
  static constexpr double ToRadians(double degrees) { return degrees * PI / 180.0; }
};

}  // namespace java::lang
