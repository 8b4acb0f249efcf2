// The convex shapes that models are made of.
#pragma once

#include <cmath>
#include <optional>
#include <vector>

namespace pack {

struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;

  Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
  Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
  Vec3 operator*(double k) const { return {x * k, y * k, z * k}; }
  double Dot(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  double Length() const { return std::sqrt(Dot(*this)); }
  Vec3 Unit() const { return Length() > 0 ? *this * (1 / Length()) : Vec3{0, 0, 1}; }
  double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
};

// Maps a point p to  x * p.x + y * p.y + z * p.z + shift.
struct Affine {
  Vec3 x{1, 0, 0};
  Vec3 y{0, 1, 0};
  Vec3 z{0, 0, 1};
  Vec3 shift;

  static Affine Shift(Vec3 by) { return {.shift = by}; }
  static Affine Scale(Vec3 by) { return {{by.x, 0, 0}, {0, by.y, 0}, {0, 0, by.z}}; }
  static Affine Rotate(int axis, double degrees);

  Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  Vec3 Point(Vec3 p) const { return Direction(p) + shift; }
  // First `inner`, then this.
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.shift)};
  }
  Affine Inverse() const;
};

class Solid {
 public:
  // Where a ray is inside the solid, and the surface's direction where it enters.
  struct Crossing {
    double enter;
    double leave;
    Vec3 normal;
  };

  static Solid Box(Vec3 corner, Vec3 size);
  // A box whose top falls to nothing toward the low end of `axis`; with `ridge`, toward both ends.
  static Solid Wedge(Vec3 corner, Vec3 size, int axis, bool ridge);
  static Solid Ball(Vec3 centre, Vec3 radii);
  // A cylinder, or with two radii part of a cone.
  static Solid Rod(Vec3 from, Vec3 to, double fromRadius, double toRadius);

  Solid Transformed(const Affine& transform) const;
  std::optional<Crossing> Cross(Vec3 start, Vec3 direction) const;

 private:
  // The solid lies where normal . p <= limit.
  struct Plane {
    Vec3 normal;
    double limit;
  };
  enum class Round { NO, BALL, CONE };

  explicit Solid(const Affine& fromUnit) : toUnit_(fromUnit.Inverse()) {}
  bool CrossRound(Vec3 start, Vec3 direction, Crossing& crossing) const;

  // Every solid is a simple one of unit size, seen through this map.
  Affine toUnit_;
  std::vector<Plane> planes_;
  Round round_ = Round::NO;
  // A cone's radius is radius_ + widening_ * z.
  double radius_ = 1;
  double widening_ = 0;
};

}  // namespace pack
