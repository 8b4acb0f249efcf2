#pragma once

#include "framework/foundation/geometry/Point.h"

namespace pivra::morla::type {

// An upright rectangle. Its left and top edges belong to it; the right and bottom ones do not.
template <class Self, class T>
class BasicRect : public Shape<Self> {
 public:
  constexpr BasicRect() = default;
  constexpr BasicRect(T x, T y, T width, T height, bool empty = false)
      : Shape<Self>(empty), X(x), Y(y), Width(width), Height(height) {}

  constexpr void Set(T x, T y, T width, T height) {
    Fields(*this) = std::tuple(x, y, width, height);
  }

  constexpr T Left() const { return X; }
  constexpr T Top() const { return Y; }
  constexpr T Right() const { return X + Width; }
  constexpr T Bottom() const { return Y + Height; }
  // The left and top edges move the rectangle; the other two resize it.
  constexpr void SetLeft(T left) { X = left; }
  constexpr void SetTop(T top) { Y = top; }
  constexpr void SetRight(T right) { Width = right - X; }
  constexpr void SetBottom(T bottom) { Height = bottom - Y; }

  constexpr bool Contains(T x, T y) const {
    return !this->empty_ && X <= x && x < Right() && Y <= y && y < Bottom();
  }

  String ToString() const {
    return fields::Describe(this->empty_, {{"X", String::Of(X)},
                                           {"Y", String::Of(Y)},
                                           {"Width", String::Of(Width)},
                                           {"Height", String::Of(Height)}});
  }
  static constexpr auto Fields(auto& r) { return std::tie(r.X, r.Y, r.Width, r.Height); }

  T X = 0;
  T Y = 0;
  T Width = 0;
  T Height = 0;
};

class RectF;

class Rect : public BasicRect<Rect, int> {
 public:
  static const Rect Null;

  using BasicRect::BasicRect;
  constexpr explicit Rect(const RectF& rect);

  constexpr Point Center() const { return {X + Width / 2, Y + Height / 2}; }

  constexpr Rect operator*(int n) const { return {X * n, Y * n, Width * n, Height * n}; }
  constexpr Rect operator/(int n) const {
    return {Div(X, n), Div(Y, n), Div(Width, n), Div(Height, n)};
  }
  constexpr RectF operator*(float n) const;
  constexpr RectF operator/(float n) const;
};

class RectF : public BasicRect<RectF, float> {
 public:
  static const RectF Null;

  using BasicRect::BasicRect;
  constexpr RectF(const Rect& r) : BasicRect(r.X, r.Y, r.Width, r.Height, r.empty_) {}

  constexpr PointF Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }

  constexpr RectF operator*(float n) const { return {X * n, Y * n, Width * n, Height * n}; }
  constexpr RectF operator/(float n) const { return {X / n, Y / n, Width / n, Height / n}; }
};

inline constexpr Rect Rect::Null{0, 0, 0, 0, true};
inline constexpr RectF RectF::Null{0, 0, 0, 0, true};

constexpr Rect::Rect(const RectF& r)
    : BasicRect(ToInt(r.X), ToInt(r.Y), ToInt(r.Width), ToInt(r.Height), r.empty_) {}
constexpr RectF Rect::operator*(float n) const { return RectF(*this) * n; }
constexpr RectF Rect::operator/(float n) const { return RectF(*this) / n; }

}  // namespace pivra::morla::type
