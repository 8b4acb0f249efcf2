/*
 * Stores a rectangle as four edges and derives width and height by subtraction, so a reversed pair
 * of edges gives a negative size.
 */
#pragma once

#include <concepts>

#include "framework/foundation/geometry/RectF.h"

namespace pivra::morla::graphics {

// A rectangle given by its edges. Nothing keeps right >= left or bottom >= top.
template <class T>
struct EdgeRectangle {
  constexpr EdgeRectangle() = default;
  // Arguments run left, top, right, bottom, while the fields are declared and initialised as
  // bottom, left, right, top.
  constexpr EdgeRectangle(T l, T t, T r, T b) : bottom(b), left(l), right(r), top(t) {}
  // Integer edges convert implicitly, as from Rectangle to RectangleF; float edges do not match
  // this constructor.
  template <std::integral U>
  constexpr EdgeRectangle(const EdgeRectangle<U>& rc)
      : EdgeRectangle(rc.left, rc.top, rc.right, rc.bottom) {}

  constexpr void Set(T l, T t, T r, T b) { *this = {l, t, r, b}; }
  constexpr void Set(const EdgeRectangle& rc) { *this = rc; }
  constexpr T Width() const { return right - left; }
  constexpr T Height() const { return bottom - top; }
  type::RectF ToRect() const { return type::RectF(left, top, Width(), Height()); }
  constexpr bool Equals(const EdgeRectangle& other) const { return *this == other; }
  constexpr bool operator==(const EdgeRectangle&) const = default;

  T bottom = 0;
  T left = 0;
  T right = 0;
  T top = 0;
};

using Rectangle = EdgeRectangle<int>;
using RectangleF = EdgeRectangle<float>;

}  // namespace pivra::morla::graphics
