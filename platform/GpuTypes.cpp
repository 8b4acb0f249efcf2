/*
 * Builds the orthographic matrix and multiplies matrices and points, with each element at column *
 * 4 + row.
 */
#include "platform/GpuTypes.h"

namespace platform {

Matrix4 Matrix4::Ortho(float left, float right, float bottom, float top, float front, float back) {
  // Left lands on -1 and right on 1: 0 to 800 gives scale 0.0025 and offset -1. Opposite edges
  // must differ, since their difference divides.
  return TranslateScale({-(right + left) / (right - left), -(top + bottom) / (top - bottom),
                         -(back + front) / (back - front)},
                        {2 / (right - left), 2 / (top - bottom), 2 / (back - front)});
}

Matrix4 Matrix4::operator*(const Matrix4& first) const {
  Matrix4 product;
  for (int column = 0; column < 4; column++) {
    for (int row = 0; row < 4; row++) {
      float sum = 0;
      for (int k = 0; k < 4; k++) sum += m[k * 4 + row] * first.m[column * 4 + k];
      product.m[column * 4 + row] = sum;
    }
  }
  return product;
}

// Takes w as 1 and skips the fourth row, so there is no perspective divide.
Vector3 Matrix4::MultiplyPoint(Vector3 point) const {
  const auto row = [&](int i) {
    return m[i] * point.x + m[4 + i] * point.y + m[8 + i] * point.z + m[12 + i];
  };
  return {row(0), row(1), row(2)};
}

}  // namespace platform
