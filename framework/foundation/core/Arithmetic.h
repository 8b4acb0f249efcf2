// Arithmetic that is defined for every input. Signed overflow wraps (we build with -fwrapv).
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

// Truncating division, for any divisor that is not a constant: x / 0 is 0.
template <std::integral A, std::integral B>
constexpr auto Div(A dividend, B divisor) -> decltype(dividend / divisor) {
  if (divisor == 0) return 0;
  if constexpr (std::is_signed_v<B>) {
    if (divisor == -1) return 0 - static_cast<decltype(dividend / divisor)>(dividend);
  }
  return dividend / divisor;
}

// The remainder of Div: x % 0 is x.
template <std::integral A, std::integral B>
constexpr auto Mod(A dividend, B divisor) -> decltype(dividend % divisor) {
  if (divisor == 0) return dividend;
  if constexpr (std::is_signed_v<B>) {
    if (divisor == -1) return 0;
  }
  return dividend % divisor;
}

// Truncates toward zero. What does not fit, not-a-number included, becomes the smallest int.
constexpr int ToInt(double value) {
  return value > -2147483649.0 && value < 2147483648.0 ? static_cast<int>(value)
                                                       : std::numeric_limits<int>::min();
}

constexpr int64_t ToLong(double value) {
  return value >= -0x1p63 && value < 0x1p63 ? static_cast<int64_t>(value)
                                            : std::numeric_limits<int64_t>::min();
}

// The smallest integer has no positive twin and stays as it is.
template <class T>
requires std::is_signed_v<T>
constexpr T Abs(T value) { return value < 0 ? static_cast<T>(-value) : value; }

// 1 << (index mod 32).
constexpr int Bit(int index) { return static_cast<int>(1u << (index & 31)); }
