/*
 * Describes a level circle by a centre, which carries the height, and a radius. One template holds
 * the storage and accessors, and two thin classes fix the number type to int or float. Converting
 * to float is implicit, while going back to int must be written out.
 */
#pragma once

#include "framework/foundation/geometry/Point.h"

namespace pivra::morla::type {

// A level circle at some height.
template <class Self, class Centre, class T>
class BasicCircle : public Shape<Self> {
 public:
  constexpr BasicCircle() = default;
  constexpr BasicCircle(T x, T y, T h, T radius, bool empty = false)
      : Shape<Self>(empty), Position(x, y, h), Radius(radius) {}
  // An empty position does not make the circle itself empty.
  constexpr BasicCircle(const Centre& position, T radius) : Position(position), Radius(radius) {}

  constexpr void Set(T x, T y, T h, T radius) { Set(Centre(x, y, h), radius); }
  // Leaves the circle's own empty flag as it was.
  constexpr void Set(const Centre& position, T radius) {
    Position = position;
    Radius = radius;
  }

  constexpr T X() const { return Position.X; }
  constexpr T Y() const { return Position.Y; }
  constexpr T H() const { return Position.H; }
  constexpr void SetX(T x) { Position.X = x; }
  constexpr void SetY(T y) { Position.Y = y; }
  constexpr void SetH(T h) { Position.H = h; }

  String ToString() const {
    return fields::Describe(this->empty_, {{"X", String::Of(X())},
                                           {"Y", String::Of(Y())},
                                           {"H", String::Of(H())},
                                           {"Radius", String::Of(Radius)}});
  }
  // Gives references in the order x, y, h, radius. Taking `auto&` lets it serve both const and
  // changeable circles.
  static constexpr auto Fields(auto& circle) {
    return std::tuple_cat(Centre::Fields(circle.Position), std::tie(circle.Radius));
  }

  Centre Position;
  T Radius = 0;
};

class CircleF;

class Circle : public BasicCircle<Circle, Point, int> {
 public:
  // Only declared here, since the class is incomplete until its closing brace; the constexpr
  // definition follows below.
  static const Circle Null;

  using BasicCircle::BasicCircle;
  constexpr explicit Circle(const CircleF& circle);
};

class CircleF : public BasicCircle<CircleF, PointF, float> {
 public:
  static const CircleF Null;

  using BasicCircle::BasicCircle;
  // Whole numbers beyond 16777216 may be rounded, as a float has 24 bits of precision.
  constexpr CircleF(const Circle& c) : BasicCircle(c.X(), c.Y(), c.H(), c.Radius, c.empty_) {}
};

inline constexpr Circle Circle::Null{0, 0, 0, 0, true};
inline constexpr CircleF CircleF::Null{0, 0, 0, 0, true};

// Defined down here because it needs the complete CircleF. The empty flag is carried over, unlike
// in the conversion from PointF to Point.
constexpr Circle::Circle(const CircleF& c)
    : BasicCircle(ToInt(c.X()), ToInt(c.Y()), ToInt(c.H()), ToInt(c.Radius), c.empty_) {}

}  // namespace pivra::morla::type
