/*
 * Normalizes whole-number points and turns 3D vectors into points, exchanging the last two axes.
 */
#include "framework/foundation/geometry/Point.h"

#include "framework/foundation/math/Vector3D.h"

using pivra::morla::m3d4::util3d::Vector3D;

namespace pivra::morla::type {

PointF Point::Normalize() const {
  const float length = Length();
  // Point (3, 4, 7) becomes (0.6, 0.8, 7). The test avoids dividing by zero.
  return length > 0 ? PointF(X / length, Y / length, H) : PointF(*this);
}

// Vector (1, 2, 3) becomes X 1, Y 3, H 2.
PointF::PointF(const Vector3D& vec) : BasicPoint(vec.x_, vec.z_, vec.y_) {}

PointF::PointF(Ptr<const Vector3D> vec) : PointF(vec ? PointF(*vec) : Null) {}

}  // namespace pivra::morla::type
