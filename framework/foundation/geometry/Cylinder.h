/*
 * Describes an upright cylinder as a base circle and a height, by one template with an int and a
 * float form. Position and radius are passed through to the circle, so they are stored only once.
 * The int form converts to float implicitly, and the way back is explicit.
 */
#pragma once

#include "framework/foundation/geometry/Circle.h"

namespace pivra::morla::type {

// A circle drawn upward by a height.
template <class Self, class Base, class T>
class BasicCylinder : public Shape<Self> {
 public:
  constexpr BasicCylinder() = default;
  // Radius comes before height. Both have the same type, so swapped arguments still compile.
  constexpr BasicCylinder(T x, T y, T h, T radius, T height, bool empty = false)
      : Shape<Self>(empty), Circle(x, y, h, radius), Height(height) {}
  constexpr BasicCylinder(const Base& circle, T height) : Circle(circle), Height(height) {}

  constexpr void Set(T x, T y, T h, T radius, T height) { Set(Base(x, y, h, radius), height); }
  // Replaces the base and the height but not the cylinder's own empty flag.
  constexpr void Set(const Base& circle, T height) {
    Circle = circle;
    Height = height;
  }

  constexpr T X() const { return Circle.X(); }
  constexpr T Y() const { return Circle.Y(); }
  // The level of the base, not the extent: with H 10 and Height 5 the cylinder reaches from 10 to
  // 15.
  constexpr T H() const { return Circle.H(); }
  constexpr T Radius() const { return Circle.Radius; }
  constexpr void SetX(T x) { Circle.SetX(x); }
  constexpr void SetY(T y) { Circle.SetY(y); }
  constexpr void SetH(T h) { Circle.SetH(h); }
  constexpr void SetRadius(T radius) { Circle.Radius = radius; }

  String ToString() const {
    return fields::Describe(this->empty_, {{"X", String::Of(X())},
                                           {"Y", String::Of(Y())},
                                           {"H", String::Of(H())},
                                           {"Height", String::Of(Height)},
                                           {"Radius", String::Of(Radius())}});
  }
  // Extends the circle's references by one, giving the order x, y, h, radius, height.
  static constexpr auto Fields(auto& cylinder) {
    return std::tuple_cat(Base::Fields(cylinder.Circle), std::tie(cylinder.Height));
  }

  // Inside the class this member hides the type of the same name, so the type is written Base
  // there.
  Base Circle;
  T Height = 0;
};

class CylinderF;

class Cylinder : public BasicCylinder<Cylinder, Circle, int> {
 public:
  static const Cylinder Null;

  using BasicCylinder::BasicCylinder;
  constexpr explicit Cylinder(const CylinderF& cylinder);
};

class CylinderF : public BasicCylinder<CylinderF, CircleF, float> {
 public:
  using BasicCylinder::BasicCylinder;
  constexpr CylinderF(const Cylinder& c)
      : BasicCylinder(c.X(), c.Y(), c.H(), c.Radius(), c.Height, c.empty_) {}
};

// CylinderF has no constant of its own; converting this one gives an empty CylinderF.
inline constexpr Cylinder Cylinder::Null{0, 0, 0, 0, 0, true};

// Needs the complete CylinderF, so it stands after that class.
constexpr Cylinder::Cylinder(const CylinderF& c)
    : BasicCylinder(ToInt(c.X()), ToInt(c.Y()), ToInt(c.H()), ToInt(c.Radius()), ToInt(c.Height),
                    c.empty_) {}

}  // namespace pivra::morla::type
