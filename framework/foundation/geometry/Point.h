#pragma once

#include <cmath>

#include "framework/foundation/geometry/Shape.h"

namespace pivra::morla::m3d4::util3d {
class Vector3D;
}

namespace pivra::morla::type {

// A position or a step in the plane, with a height above it. Lengths and products are planar.
template <class Self, class T>
class BasicPoint : public Triple<Self, T> {
 public:
  constexpr BasicPoint() = default;
  constexpr BasicPoint(T x, T y, T h = 0, bool empty = false)
      : Triple<Self, T>(empty), X(x), Y(y), H(h) {}

  float Length() const { return std::sqrt(Length2()); }
  constexpr float Length2() const { return static_cast<float>(X * X + Y * Y); }
  constexpr T Cross(const Self& v) const { return X * v.Y - Y * v.X; }
  constexpr T Dot(const Self& v) const { return X * v.X + Y * v.Y; }

  String ToString() const {
    return fields::Describe(this->empty_,
                            {{"X", String::Of(X)}, {"Y", String::Of(Y)}, {"H", String::Of(H)}});
  }
  static constexpr auto Fields(auto& point) { return std::tie(point.X, point.Y, point.H); }

  T X = 0;
  T Y = 0;
  T H = 0;
};

class PointF;

class Point : public BasicPoint<Point, int> {
 public:
  static const Point Null;

  using BasicPoint::BasicPoint;
  // Truncates, and is never empty.
  constexpr explicit Point(const PointF& point);

  PointF Normalize() const;
  constexpr int GetHashCode() const { return X + Y + H; }
};

class PointF : public BasicPoint<PointF, float> {
 public:
  static const PointF Null;

  using BasicPoint::BasicPoint;
  constexpr PointF(const Point& point) : BasicPoint(point.X, point.Y, point.H, point.empty_) {}
  // The vector's y axis is the height. No vector gives an empty point.
  explicit PointF(const m3d4::util3d::Vector3D& vec);
  explicit PointF(Ptr<const m3d4::util3d::Vector3D> vec);

  // The same direction with a planar length of 1; a point without a direction stays as it is.
  PointF Normalize() const {
    const float length = Length();
    return length > 0 ? PointF(X / length, Y / length, H) : *this;
  }
  void SetLength(float length) { *this = Normalize() * length; }
  constexpr int GetHashCode() const { return ToInt(X * 10 + Y * 10 + H * 10); }
};

inline constexpr Point Point::Null{0, 0, 0, true};
inline constexpr PointF PointF::Null{0, 0, 0, true};

constexpr Point::Point(const PointF& point)
    : BasicPoint(ToInt(point.X), ToInt(point.Y), ToInt(point.H)) {}

}  // namespace pivra::morla::type
