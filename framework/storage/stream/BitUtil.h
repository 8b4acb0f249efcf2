/*
 * Tests and changes bits through masks, and packs two halves into an integer of twice the width
 * and back. Split undoes Join at each width, as both put the high half first.
 */
#pragma once

#include <concepts>
#include <type_traits>

#include "framework/foundation/Core.h"

namespace pivra::morla::util {

// Flag sets held in integers, and integers made of two halves.
class BitUtil {
 public:
  // With 0b0101 and the mask 0b0110, Check is true through the shared bit and CheckAll false. A
  // zero mask gives false and true.
  static constexpr bool Check(int64_t v, int64_t bit) { return (v & bit) != 0; }
  static constexpr bool CheckAll(int64_t v, int64_t bit) { return (v & bit) == bit; }

  // T comes from `v` alone, so a literal mask takes the type of the flags.
  template <std::integral T>
  [[nodiscard]] static constexpr T On(T v, std::type_identity_t<T> bit) {
    return static_cast<T>(v | bit);
  }
  template <std::integral T>
  [[nodiscard]] static constexpr T Off(T v, std::type_identity_t<T> bit) {
    return static_cast<T>(v & ~bit);
  }

  // The result is twice as wide as the halves: two ints make an int64_t.
  static constexpr int16_t Join(uint8_t high, uint8_t low) {
    return static_cast<int16_t>(high << 8 | low);
  }
  static constexpr int16_t Join(int8_t high, int8_t low) {
    return Join(static_cast<uint8_t>(high), static_cast<uint8_t>(low));
  }
  static constexpr int Join(int16_t high, int16_t low) {
    // The low half goes through its unsigned type, or its sign would fill the high half: shorts 1
    // and -1 give 0x0001FFFF, not -1.
    return high << 16 | static_cast<uint16_t>(low);
  }
  static constexpr int64_t Join(int high, int low) {
    return int64_t{high} << 32 | static_cast<uint32_t>(low);
  }

  // {high, low}
  static constexpr FixedArray<int8_t, 2> Split(int16_t value) {
    return {static_cast<int8_t>(value >> 8), static_cast<int8_t>(value)};
  }
  static constexpr FixedArray<int16_t, 2> Split(int value) {
    return {static_cast<int16_t>(value >> 16), static_cast<int16_t>(value)};
  }
  static constexpr FixedArray<int, 2> Split(int64_t value) {
    return {static_cast<int>(value >> 32), static_cast<int>(value)};
  }
};

}  // namespace pivra::morla::util
