/*
 * Composes 3x3 transforms in place: the modifying operations rewrite mtx_ and return the matrix,
 * so calls chain. The static factories apply the matching Post operation to an identity. Rotation
 * and scale about a pivot run between two moves, made by PostMove and PreMove without a full
 * product. SetConcat forms the full products, and MapPoints applies the result to coordinates.
 */
#include "framework/graphics/geometry/Matrix.h"

#include <cmath>

#include "framework/foundation/math/FastMath.h"

namespace pivra::morla::ui {

using m3d4::util3d::FastMath;

namespace {

void CheckNumbers(float a, float b = 0) {
  if (std::isnan(a) || std::isnan(b)) throw ArgumentException();
}

// At 90 degrees the first two rows are about (0, 1, 0) and (-1, 0, 0), so the point (1, 0) lands
// on (0, 1).
Matrix::Values Rotation(float angle) {
  CheckNumbers(angle);
  const float sin = FastMath::Sin(angle);
  const float cos = FastMath::Cos(angle);
  return {cos, sin, 0, -sin, cos, 0, 0, 0, 1};
}

}  // namespace

Matrix Matrix::Rotate(float angle, float px, float py) {
  return Matrix().PostRotate(angle, px, py);
}

Matrix Matrix::Scale(float x, float y, float px, float py) {
  return Matrix().PostScale(x, y, px, py);
}

Matrix Matrix::Translate(float x, float y) { return Matrix().PostTranslate(x, y); }

Matrix& Matrix::SetValues(Span<const float> matrix) {
  for (int i = 0; i < matrix.Length(); i++) mtx_[i] = matrix[i];
  return *this;
}

void Matrix::GetValues(Span<float> matrix) const {
  for (int i = 0; i < matrix.Length(); i++) matrix[i] = mtx_[i];
}

Matrix& Matrix::SetConcat(Span<const float> a, Span<const float> b) {
  const float* left = a.Slice(0, Values::Length()).data();
  const float* right = b.Slice(0, Values::Length()).data();
  // PostConcat and PreConcat pass mtx_ itself as an operand, so the product is built apart and
  // stored once both inputs have been read.
  Values product;
  for (int row = 0; row < 9; row += 3) {
    for (int column = 0; column < 3; column++) {
      product.elements[row + column] = left[row] * right[column] +
                                       left[row + 1] * right[column + 3] +
                                       left[row + 2] * right[column + 6];
    }
  }
  mtx_ = product;
  return *this;
}

Matrix& Matrix::PostRotate(float angle, float px, float py) {
  // Computed first, so a NaN angle throws before the matrix has been moved.
  const Values rotation = Rotation(angle);
  return PostMove(-px, -py).PostConcat(rotation).PostMove(px, py);
}

Matrix& Matrix::PreRotate(float angle, float px, float py) {
  const Values rotation = Rotation(angle);
  // The calls mirror PostRotate because the last Pre step reaches a point first: here the move by
  // (-px, -py).
  return PreMove(px, py).PreConcat(rotation).PreMove(-px, -py);
}

Matrix& Matrix::PostScale(float x, float y, float px, float py) {
  CheckNumbers(x, y);
  PostMove(-px, -py);
  // PostScale(2, 2, 10, 10) on identity takes mtx_[6] through -10, -20 and -10, so x = 10 maps to
  // 20 - 10 = 10.
  for (int row = 0; row < 9; row += 3) {
    mtx_[row] *= x;
    mtx_[row + 1] *= y;
  }
  return PostMove(px, py);
}

Matrix& Matrix::PreScale(float x, float y, float px, float py) {
  CheckNumbers(x, y);
  PreMove(px, py);
  for (int column = 0; column < 3; column++) {
    mtx_[column] *= x;
    mtx_[column + 3] *= y;
  }
  return PreMove(-px, -py);
}

Matrix& Matrix::PostTranslate(float x, float y) {
  CheckNumbers(x, y);
  return PostMove(x, y);
}

Matrix& Matrix::PreTranslate(float x, float y) {
  CheckNumbers(x, y);
  return PreMove(x, y);
}

Matrix& Matrix::PostMove(float x, float y) {
  if (x == 0 && y == 0) return *this;
  for (int row = 0; row < 9; row += 3) {
    mtx_[row] += x * mtx_[row + 2];
    mtx_[row + 1] += y * mtx_[row + 2];
  }
  return *this;
}

Matrix& Matrix::PreMove(float x, float y) {
  if (x == 0 && y == 0) return *this;
  for (int column = 0; column < 3; column++) {
    // The move passes through the existing rows: on a matrix that doubles x, PreMove(5, 0) adds 10
    // to mtx_[6].
    mtx_[column + 6] += x * mtx_[column] + y * mtx_[column + 3];
  }
  return *this;
}

void Matrix::MapPoints(Span<const float> src, Span<float> dst) const {
  for (int i = 0; i < src.Length(); i += 2) {
    // Both coordinates are read before either is written, so src and dst may be the same array.
    float x = src[i];
    float y = src[i + 1];
    MapPoints(x, y);
    dst[i] = x;
    dst[i + 1] = y;
  }
}

}  // namespace pivra::morla::ui
