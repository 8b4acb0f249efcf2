#pragma once

#include "framework/foundation/math/Vector3D.h"

namespace pivra::morla::m3d4::util3d {

// A 4 x 4 matrix, row by row, built up by multiplying steps onto its right: the step added last
// acts first on a point. An infinite argument is an ArgumentException.
class Transform {
 public:
  static constexpr FixedArray<float, 16> identityMatrix{1, 0, 0, 0, 0, 1, 0, 0,
                                                        0, 0, 1, 0, 0, 0, 0, 1};

  void SetIdentity() { mtx = identityMatrix; }
  void Set(const Transform& transform) { mtx = transform.mtx; }
  // Both copy as many elements as `matrix` has.
  void Set(Span<const float> matrix);
  void Get(Span<float> matrix) const;
  float Get(int index) const { return mtx[index]; }
  void Set(int index, float value) { mtx[index] = value; }

  void Multiply(const Transform& transform);
  void Translate(float x, float y, float z);
  void Translate(const Vector3D& v) { Translate(v.x_, v.y_, v.z_); }
  void Scale(float x, float y, float z);
  void Scale(const Vector3D& v) { Scale(v.x_, v.y_, v.z_); }
  // By `angle` degrees about the axis (x, y, z).
  void Rotate(float x, float y, float z, float angle);
  void Rotate(const Vector3D& v, float angle) { Rotate(v.x_, v.y_, v.z_, angle); }
  // Becomes a view matrix, with y pointing down the screen. Normalises `up` in place.
  void LookAt(const Vector3D& position, const Vector3D& look, Vector3D& up);
  void Transpose();

  // The phone library has these; here they leave the matrix as it is.
  void Invert() {}
  void RotateQuat(float /*x*/, float /*y*/, float /*z*/, float /*w*/) {}
  void RotateQuat(const Vector3D& /*v*/, float /*w*/) {}

  void TransVector(float& x, float& y, float& z) const;
  void TransVector(const Vector3D& v, Vector3D& result) const;
  void TransVectorXY(float& x, float& y) const;
  void TransVectorXZ(float& x, float& z) const;

  FixedArray<float, 16> mtx = identityMatrix;
};

}  // namespace pivra::morla::m3d4::util3d
