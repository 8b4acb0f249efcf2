#pragma once

#include <compare>
#include <concepts>

#include "framework/foundation/Core.h"
#include "framework/foundation/io/ISerializable.h"

namespace pivra::morla::type {

// A number with exactly two decimals, held as hundredths so that sums never drift. Everything
// truncates toward zero, and a division by zero gives 0. An operation has the type of its left
// operand.
class FixedFloat {
 public:
  constexpr FixedFloat() = default;
  constexpr FixedFloat(int value) : value_(value * ONE) {}
  // Negative when either part is; the hundredths count modulo 100.
  constexpr FixedFloat(int intValue, int decimalValue)
      : value_(Signed(Abs(intValue) * ONE + Abs(decimalValue) % 100,
                      intValue < 0 || decimalValue < 0)) {}
  // FixedFloat(0.53f) truncates to 0.52, since that float is a little less than 0.53 ...
  constexpr explicit FixedFloat(float value) : value_(ToLong(value * 100)) {}
  // ... while a float that is assigned or added is nudged up first, and gives 0.53.
  constexpr FixedFloat(std::same_as<float> auto value)
      : FixedFloat(ToInt(value), static_cast<int>(Nudged(value) % 100)) {}

  constexpr explicit operator int() const { return Integer(); }
  constexpr operator float() const { return static_cast<float>(value_) / 100; }

  // Each setter takes the sign from the part it is given.
  constexpr int Integer() const { return static_cast<int>(value_ / 100); }
  constexpr int Decimal() const { return static_cast<int>(value_ % 100); }
  constexpr void SetInteger(int v) { value_ = Signed(Abs(value_) % 100 + Abs(v) * ONE, v < 0); }
  constexpr void SetDecimal(int v) { value_ = Signed(Abs(value_) / 100 * 100 + Abs(v), v < 0); }
  // In hundredths.
  constexpr int64_t Value() const { return value_; }
  constexpr void SetValue(int64_t hundredths) { value_ = hundredths; }

  constexpr FixedFloat operator+(FixedFloat w) const { return Raw(value_ + w.value_); }
  constexpr FixedFloat operator-(FixedFloat w) const { return Raw(value_ - w.value_); }
  constexpr FixedFloat operator*(FixedFloat w) const { return Raw(value_ * w.value_ / 100); }
  constexpr FixedFloat operator/(FixedFloat w) const { return Raw(Div(value_ * 100, w.value_)); }
  constexpr FixedFloat operator+(std::integral auto w) const { return Raw(value_ + w * ONE); }
  constexpr FixedFloat operator-(std::integral auto w) const { return Raw(value_ - w * ONE); }
  constexpr FixedFloat operator*(std::integral auto w) const { return Raw(value_ * w); }
  constexpr FixedFloat operator/(std::integral auto w) const { return Raw(Div(value_, w)); }
  constexpr FixedFloat operator+(float w) const { return Raw(value_ + Nudged(w)); }
  constexpr FixedFloat operator-(float w) const { return Raw(value_ - Nudged(w)); }
  constexpr FixedFloat operator*(float w) const { return Raw(ToLong(value_ * w)); }
  constexpr FixedFloat operator/(float w) const { return Raw(ToLong(value_ / w)); }
  constexpr FixedFloat& operator++() { return *this = *this + 1; }
  constexpr FixedFloat& operator--() { return *this = *this - 1; }

  template <std::integral Z>
  friend constexpr Z operator+(Z z, FixedFloat w) {
    return static_cast<Z>(z + w.value_ / 100);
  }
  template <std::integral Z>
  friend constexpr Z operator-(Z z, FixedFloat w) {
    return static_cast<Z>(z - w.value_ / 100);
  }
  template <std::integral Z>
  friend constexpr Z operator*(Z z, FixedFloat w) {
    return static_cast<Z>(z * w.value_ / 100);
  }
  template <std::integral Z>
  friend constexpr Z operator/(Z z, FixedFloat w) {
    return static_cast<Z>(Div(z * ONE, w.value_));
  }
  friend constexpr float operator+(float z, FixedFloat w) { return z + static_cast<float>(w); }
  friend constexpr float operator-(float z, FixedFloat w) { return z - static_cast<float>(w); }
  friend constexpr float operator*(float z, FixedFloat w) { return w.value_ * z / 100; }
  friend constexpr float operator/(float z, FixedFloat w) { return z * 100 / w.value_; }

  constexpr auto operator<=>(const FixedFloat&) const = default;
  constexpr bool operator==(const FixedFloat&) const = default;
  constexpr auto operator<=>(std::integral auto b) const { return value_ <=> b * ONE; }
  constexpr bool operator==(std::integral auto b) const { return value_ == b * ONE; }
  // Equality truncates the float; ordering does not.
  constexpr auto operator<=>(float b) const { return static_cast<float>(value_) <=> b * 100; }
  constexpr bool operator==(float b) const { return value_ == ToLong(b * 100); }

  // Both know an int, a 64-bit int, a float and a FixedFloat. Anything else is unequal, and
  // compares as 0.
  bool Equals(const Object& obj) const;
  int CompareTo(const Object& obj) const;
  constexpr int GetHashCode() const { return static_cast<int>(value_ ^ value_ >> 32); }

  String ToString() const;
  // What follows the point counts hundredths, so "2.5" is 2.05.
  static FixedFloat Parse(const String& s);
  static bool TryParse(const String& s, FixedFloat& result);

  void Serialize(java::io::OutputStream& stream) const;
  void Deserialize(java::io::InputStream& stream);

 private:
  static constexpr int64_t ONE = 100;

  static constexpr FixedFloat Raw(int64_t hundredths) {
    FixedFloat number;
    number.value_ = hundredths;
    return number;
  }
  static constexpr int64_t Signed(int64_t magnitude, bool negative) {
    return negative ? -magnitude : magnitude;
  }
  static constexpr int64_t Nudged(float v) { return Signed(ToLong(Abs(v) * 100 + 0.1f), v < 0); }

  int64_t value_ = 0;
};

}  // namespace pivra::morla::type
