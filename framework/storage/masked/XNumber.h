#pragma once

#include <bit>
#include <concepts>
#include <functional>

#include "framework/storage/masked/XConfig.h"

namespace pivra::morla::secure {

// A number that never lies in memory as it is, and that is copied like the plain number it stands
// for. Every write draws a new mask; by default it reads 0.
template <class T>
class XNumber {
  static constexpr bool FLOATING = std::is_floating_point_v<T>;
  // The plain value's bits, as an integer of the same width.
  using Word = std::conditional_t<FLOATING, std::conditional_t<sizeof(T) == 4, int, int64_t>, T>;

 public:
  using Plain = T;

  XNumber() = default;
  XNumber(T value) { SetValue(value); }
  // Widening is implicit. From floating to integer it is explicit, and truncates toward zero.
  template <class U>
  explicit(std::is_floating_point_v<U> ? !FLOATING || sizeof(U) > sizeof(T) : sizeof(U) > sizeof(T))
      XNumber(const XNumber<U>& other) {
    if constexpr (std::is_floating_point_v<U> && !FLOATING) {
      SetValue(static_cast<T>(sizeof(T) == 8 ? ToLong(other.Value()) : ToInt(other.Value())));
    } else {
      SetValue(static_cast<T>(other.Value()));
    }
  }

  T Value() const {
    std::lock_guard lock(XConfig::NumberLock());
    return std::bit_cast<T>(static_cast<Word>(value_ ^ bitmask_));
  }
  void SetValue(T value) {
    const auto mask = static_cast<Word>(XConfig::Masks().NextMask());
    std::lock_guard lock(XConfig::NumberLock());
    bitmask_ = mask;
    value_ = static_cast<Word>(std::bit_cast<Word>(value) ^ mask);
  }
  operator T() const { return Value(); }

  XNumber& operator++() { return *this = static_cast<T>(Value() + 1); }
  XNumber& operator--() { return *this = static_cast<T>(Value() - 1); }
  XNumber operator++(int) { return std::exchange(*this, static_cast<T>(Value() + 1)); }
  XNumber operator--(int) { return std::exchange(*this, static_cast<T>(Value() - 1)); }

  // Not-a-number equals itself here, and sorts below every number.
  int CompareTo(T other) const {
    const T value = Value();
    if (value != value || other != other) return (value == value) - (other == other);
    return (value > other) - (value < other);
  }
  bool Equals(T other) const { return CompareTo(other) == 0; }

  // An Object compares only if it holds this very type, plain or masked.
  template <std::same_as<Object> O>
  int CompareTo(const O& other) const {
    if (!other) return 1;
    if (!IsSameKind(other)) throw ArgumentException("Object must be of the same number type.");
    return CompareTo(other.template Is<T>() ? other.template As<T>()
                                            : other.template As<XNumber>().Value());
  }
  template <std::same_as<Object> O>
  bool Equals(const O& other) const {
    return IsSameKind(other) && CompareTo(other) == 0;
  }

  int GetHashCode() const {
    const T value = Value();
    return value != value ? 0 : static_cast<int>(std::hash<T>()(value));
  }
  String ToString() const { return String::Of(Value()); }

  // Masks an array of plain numbers, or unmasks one of masked numbers, however deeply nested.
  template <class Element>
  static auto ToArray(const Array<Element>& array) {
    return util::FlipMasking<XNumber>(array);
  }

 private:
  static bool IsSameKind(const Object& other) { return other.Is<T>() || other.Is<XNumber>(); }

  Word bitmask_ = 0;
  Word value_ = 0;
};

using XByte = XNumber<int8_t>;
using XShort = XNumber<int16_t>;
using XInt = XNumber<int>;
using XLong = XNumber<int64_t>;
using XFloat = XNumber<float>;
using XDouble = XNumber<double>;

}  // namespace pivra::morla::secure
