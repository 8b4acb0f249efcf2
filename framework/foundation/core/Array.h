#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <type_traits>

#include "framework/foundation/core/Checks.h"

// A handle on a fixed number of elements: copies of it share them, and it can be absent (as it is
// by default). Array<int>(3) is three zeros, Array<int>{3} one three, Array<int>(0) is empty.
// Like a pointer, a const handle still allows its elements to be changed.
template <class T>
class Array {
 public:
  using value_type = T;

  Array() = default;
  Array(std::nullptr_t) {}
  // The elements share one allocation with their count of holders.
  explicit Array(int length)
      : elements_(std::make_shared<T[]>(static_cast<size_t>(checks::Size(length)))),
        length_(length) {}
  Array(std::initializer_list<T> values) : Array(CopyOf(values)) {}
  // No moves: a moved-from handle would keep a length without elements.
  Array(const Array&) = default;
  Array& operator=(const Array& other) {
    length_ = other.length_;  // First, since `other` may be one of the elements let go of.
    elements_ = other.elements_;
    return *this;
  }

  static Array Filled(int length, const T& value) {
    Array array(length);
    array.Fill(value);
    return array;
  }

  // A new array with the elements of any range.
  template <class Range>
  static Array CopyOf(const Range& range) {
    Array array(static_cast<int>(std::distance(range.begin(), range.end())));
    std::copy(range.begin(), range.end(), array.begin());
    return array;
  }

  explicit operator bool() const { return elements_.get() != nullptr; }
  int Length() const {
    checks::NotNull(elements_.get());
    return length_;
  }
  T& operator[](int index) const { return data()[checks::Index(index, length_)]; }

  // A copy one level deep; absent stays absent.
  Array Clone() const { return *this ? CopyOf(*this) : Array(); }
  void Fill(const T& value) const { std::fill(begin(), end(), value); }
  bool SameElements(const Array& other) const {
    if (!*this || !other) return *this == other;
    return std::equal(begin(), end(), other.begin(), other.end());
  }

  // Identity, as for any handle; SameElements compares the contents.
  bool operator==(const Array& other) const { return elements_ == other.elements_; }
  bool operator==(std::nullptr_t) const { return !*this; }

  T* data() const { return checks::NotNull(elements_.get()); }
  size_t size() const { return static_cast<size_t>(Length()); }
  T* begin() const { return data(); }
  T* end() const { return data() + length_; }

 private:
  std::shared_ptr<T[]> elements_;
  int length_ = 0;
};

using Bytes = Array<uint8_t>;

// Fixed slots and constant tables, held by value:  constexpr FixedArray PRICES{100, 250, 600};
template <class T, int N>
struct FixedArray {
  using value_type = T;

  static constexpr int Length() { return N; }
  constexpr T& operator[](int index) { return elements[checks::Index(index, N)]; }
  constexpr const T& operator[](int index) const { return elements[checks::Index(index, N)]; }
  constexpr void Fill(const T& value) { std::fill(begin(), end(), value); }
  bool operator==(const FixedArray&) const = default;

  constexpr T* data() { return elements; }
  constexpr const T* data() const { return elements; }
  static constexpr size_t size() { return N; }
  constexpr T* begin() { return elements; }
  constexpr T* end() { return elements + N; }
  constexpr const T* begin() const { return elements; }
  constexpr const T* end() const { return elements + N; }

  T elements[N]{};
};

template <class T, class... More>
FixedArray(T, More...) -> FixedArray<T, 1 + static_cast<int>(sizeof...(More))>;

// A checked view for parameters: Span<const int> takes an Array, a FixedArray or {1, 2, 3}.
template <class T>
class Span {
 public:
  using value_type = std::remove_const_t<T>;

  constexpr Span() = default;
  constexpr Span(T* first, int length) : first_(first), length_(checks::Size(length)) {}
  template <class Range>
  requires requires(Range& range) {
    { std::data(range) } -> std::convertible_to<T*>;
  }
  constexpr Span(Range&& range) : Span(std::data(range), static_cast<int>(std::size(range))) {}
  constexpr Span(const std::initializer_list<value_type>& values) requires std::is_const_v<T>
      : Span(std::data(values), static_cast<int>(values.size())) {}

  constexpr int Length() const { return length_; }
  constexpr T& operator[](int index) const { return first_[checks::Index(index, length_)]; }
  constexpr Span Slice(int offset, int count) const {
    checks::Range(offset, count, length_);
    return Span(first_ + offset, count);
  }

  constexpr T* data() const { return first_; }
  constexpr size_t size() const { return static_cast<size_t>(length_); }
  constexpr T* begin() const { return first_; }
  constexpr T* end() const { return first_ + length_; }

 private:
  T* first_ = nullptr;
  int length_ = 0;
};
