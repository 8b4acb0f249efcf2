#pragma once

#include <initializer_list>
#include <tuple>
#include <utility>

#include "framework/foundation/Core.h"
#include "framework/foundation/io/ISerializable.h"

namespace pivra::morla::type {

// How the fields of the small value types go into streams and texts.
namespace fields {

void Write(java::io::OutputStream& stream, int value);
void Write(java::io::OutputStream& stream, float value);
void Read(java::io::InputStream& stream, int& value);
void Read(java::io::InputStream& stream, float& value);
// "( X:1 Y:2 )", or "null" when empty.
String Describe(bool empty, std::initializer_list<std::pair<const char*, String>> named);

}  // namespace fields

// What all geometry values share: each can be empty, which stands for no value at all. An empty
// one tests false, equals nullptr and every other empty one, and refuses to be saved. Setting
// its fields does not make it any less empty.
//
// Self::Fields(self) ties the numbers, in the order in which they are saved.
template <class Self>
class Shape {
 public:
  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }

  friend constexpr bool operator==(const Self& a, std::nullptr_t) { return a.empty_; }
  friend constexpr bool operator==(const Self& a, const Self& b) {
    return a.empty_ || b.empty_ ? a.empty_ == b.empty_ : Self::Fields(a) == Self::Fields(b);
  }
  // Unlike ==, this also tells empty values apart by their fields.
  constexpr bool Equals(const Self& other) const {
    return empty_ == other.empty_ && Self::Fields(self()) == Self::Fields(other);
  }

  void Serialize(java::io::OutputStream& stream) const {
    if (empty_) checks::ThrowNull();
    std::apply([&](auto... field) { (fields::Write(stream, field), ...); }, Self::Fields(self()));
  }
  void Deserialize(java::io::InputStream& stream) {
    std::apply([&](auto&... field) { (fields::Read(stream, field), ...); }, Self::Fields(self()));
  }

  bool empty_ = false;

 protected:
  constexpr Shape() = default;
  constexpr explicit Shape(bool empty) : empty_(empty) {}

  constexpr Self& self() { return static_cast<Self&>(*this); }
  constexpr const Self& self() const { return static_cast<const Self&>(*this); }
};

// Arithmetic on the three components of a point or a cell address, with another or with one
// number for all three. An integer divided by 0 is 0.
template <class Self, class T>
class Triple : public Shape<Self> {
 public:
  friend constexpr Self operator+(const Self& a, const Self& b) { return Zip(a, b, std::plus()); }
  friend constexpr Self operator-(const Self& a, const Self& b) { return Zip(a, b, std::minus()); }
  friend constexpr Self operator*(const Self& a, const Self& b) {
    return Zip(a, b, std::multiplies());
  }
  friend constexpr Self operator/(const Self& a, const Self& b) { return Zip(a, b, Quotient); }
  friend constexpr Self operator+(const Self& a, T b) { return a + Self(b, b, b); }
  friend constexpr Self operator-(const Self& a, T b) { return a - Self(b, b, b); }
  friend constexpr Self operator*(const Self& a, T b) { return a * Self(b, b, b); }
  friend constexpr Self operator/(const Self& a, T b) { return a / Self(b, b, b); }
  friend constexpr Self operator+(const Self& a) { return a * 1; }
  friend constexpr Self operator-(const Self& a) { return a * -1; }

  friend constexpr Self& operator+=(Self& a, const auto& b) { return a = a + b; }
  friend constexpr Self& operator-=(Self& a, const auto& b) { return a = a - b; }
  friend constexpr Self& operator*=(Self& a, const auto& b) { return a = a * b; }
  friend constexpr Self& operator/=(Self& a, const auto& b) { return a = a / b; }

  // These two keep an empty value empty.
  friend constexpr Self& operator++(Self& a) { return Step(a, 1); }
  friend constexpr Self& operator--(Self& a) { return Step(a, -1); }

  constexpr void Set(T first, T second, T height = 0) {
    Self::Fields(this->self()) = std::tuple(first, second, height);
  }

 protected:
  constexpr Triple() = default;
  constexpr explicit Triple(bool empty) : Shape<Self>(empty) {}

 private:
  static constexpr T Quotient(T a, T b) {
    if constexpr (std::integral<T>) {
      return Div(a, b);
    } else {
      return a / b;
    }
  }

  template <class Operation>
  static constexpr Self Zip(const Self& a, const Self& b, Operation operation) {
    const auto [a1, a2, a3] = Self::Fields(a);
    const auto [b1, b2, b3] = Self::Fields(b);
    return Self(operation(a1, b1), operation(a2, b2), operation(a3, b3));
  }

  static constexpr Self& Step(Self& a, T by) {
    std::apply([=](auto&... component) { ((component += by), ...); }, Self::Fields(a));
    return a;
  }
};

}  // namespace pivra::morla::type
