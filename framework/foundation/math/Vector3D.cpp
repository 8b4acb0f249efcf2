/*
 * Scales a vector to length one, and streams its components in the order x, y, z, which writing
 * and reading must share.
 */
#include "framework/foundation/math/Vector3D.h"

#include "framework/foundation/geometry/Shape.h"
#include "framework/foundation/math/FastMath.h"

namespace pivra::morla::m3d4::util3d {

void Vector3D::Normalize() {
  if (*this == Vector3D()) throw ArithmeticException("The zero vector cannot be normalised.");
  // (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8).
  const float length = FastMath::Sqrt(Dot(*this));
  if (length != 0) *this = *this / length;  // Tiny components square to nothing.
}

void Vector3D::Serialize(java::io::OutputStream& stream) const {
  for (const float component : {x_, y_, z_}) type::fields::Write(stream, component);
}

void Vector3D::Deserialize(java::io::InputStream& stream) {
  // Pointers, so that the members themselves are filled.
  for (float* component : {&x_, &y_, &z_}) type::fields::Read(stream, *component);
}

}  // namespace pivra::morla::m3d4::util3d
