#pragma once

#include <functional>

#include "framework/foundation/Core.h"

namespace java::lang {

// What the boxed value classes share: one value that never changes.
template <class T>
class Boxed {
 public:
  constexpr Boxed(T value) : value_(value) {}
  constexpr operator T() const { return value_; }

  constexpr bool Equals(const Boxed& other) const { return value_ == other.value_; }
  // Boxes of two classes are never equal.
  template <class U>
  constexpr bool Equals(const Boxed<U>&) const {
    return false;
  }
  int GetHashCode() const { return static_cast<int>(std::hash<T>()(value_)); }
  String ToString() const { return String::Of(value_); }

 protected:
  T value_;
};

}  // namespace java::lang
