/*
 * Builds 4 x 4 matrices and applies them to points. Translate, Scale and Rotate each lay out a
 * small matrix and hand it to Multiply, which puts it to the right of the current one. The
 * TransVector forms then read the result and leave the matrix alone.
 */
#include "framework/foundation/math/Transform.h"

#include <algorithm>

#include "framework/foundation/math/FastMath.h"

namespace pivra::morla::m3d4::util3d {
namespace {

// Runs before the matrix is touched, so a refused step leaves it unchanged. NaN passes.
void RefuseInfinity(std::initializer_list<float> values) {
  for (const float value : values) {
    if (std::isinf(value)) throw ArgumentException("A transform cannot take an infinite value.");
  }
}

// The matrix with these three rows and no translation.
Transform Linear(const Vector3D& a, const Vector3D& b, const Vector3D& c) {
  return {{a.x_, a.y_, a.z_, 0, b.x_, b.y_, b.z_, 0, c.x_, c.y_, c.z_, 0, 0, 0, 0, 1}};
}

}  // namespace

// Twelve elements, for example, replace the first three rows and keep the last.
void Transform::Set(Span<const float> matrix) {
  std::ranges::copy(matrix, Span<float>(mtx).Slice(0, matrix.Length()).begin());
}

void Transform::Get(Span<float> matrix) const {
  std::ranges::copy(Span<const float>(mtx).Slice(0, matrix.Length()), matrix.begin());
}

void Transform::Multiply(const Transform& transform) {
  // Summed apart from mtx, whose old values are still being read, and which is also the argument
  // when a matrix multiplies itself.
  FixedArray<float, 16> product;
  for (int row = 0; row < 4; row++) {
    for (int column = 0; column < 4; column++) {
      for (int k = 0; k < 4; k++) {
        product[4 * row + column] += mtx[4 * row + k] * transform.mtx[4 * k + column];
      }
    }
  }
  mtx = product;
}

void Transform::Translate(float x, float y, float z) {
  RefuseInfinity({x, y, z});
  Multiply({{1, 0, 0, x, 0, 1, 0, y, 0, 0, 1, z, 0, 0, 0, 1}});
}

void Transform::Scale(float x, float y, float z) {
  RefuseInfinity({x, y, z});
  Multiply(Linear({x, 0, 0}, {0, y, 0}, {0, 0, z}));
}

void Transform::Rotate(float x, float y, float z, float angle) {
  RefuseInfinity({x, y, z, angle});
  Vector3D axis(x, y, z);
  if (axis == Vector3D() && angle != 0) throw ArgumentException("A rotation needs an axis.");
  axis.Normalize();
  x = axis.x_;
  y = axis.y_;
  z = axis.z_;
  const float s = FastMath::Sin(angle);
  const float c = FastMath::Cos(angle);
  const float t = 1 - c;
  // Holds for a unit axis only, hence Normalize above. With axis (0, 0, 1), s = 1 and c = 0, t is
  // 1 and (1, 0, 0) goes to (0, 1, 0).
  Multiply(Linear({c + x * x * t, x * y * t - s * z, s * y + x * z * t},
                  {s * z + x * y * t, c + y * y * t, y * z * t - s * x},
                  {x * z * t - s * y, s * x + y * z * t, c + z * z * t}));
}

void Transform::LookAt(const Vector3D& position, const Vector3D& look, Vector3D& up) {
  Vector3D forward = look - position;
  forward.Normalize();
  up.Normalize();
  Vector3D side;
  side.Cross(forward, up);
  Vector3D top;
  top.Cross(side, forward);
  Set(Linear(side, top * -1, forward));
  // Multiplied on after the axes are set, so a point is first moved relative to `position` and
  // then turned.
  Translate(position * -1);
}

void Transform::Transpose() {
  for (int row = 1; row < 4; row++) {
    // Stays below the diagonal: visiting both halves would swap each pair back.
    for (int column = 0; column < row; column++) {
      std::swap(mtx[4 * row + column], mtx[4 * column + row]);
    }
  }
}

void Transform::TransVector(float& x, float& y, float& z) const {
  // Keeps a copy of the point, because x is overwritten before y and z are computed. After
  // Translate(5, 0, 0) and Scale(2, 2, 2), x = 1 gives 2 * 1 + 5 = 7.
  const auto row = [this, v = Vector3D(x, y, z)](int i) {
    return mtx[i] * v.x_ + mtx[i + 1] * v.y_ + mtx[i + 2] * v.z_ + mtx[i + 3];
  };
  x = row(0);
  y = row(4);
  z = row(8);
}

void Transform::TransVector(const Vector3D& v, Vector3D& result) const {
  result = v;
  TransVector(result.x_, result.y_, result.z_);
}

void Transform::TransVectorXY(float& x, float& y) const {
  float z = 0;
  TransVector(x, y, z);
}

// The point is taken at height 0, and its new height is dropped.
void Transform::TransVectorXZ(float& x, float& z) const {
  float y = 0;
  TransVector(x, y, z);
}

}  // namespace pivra::morla::m3d4::util3d
