#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

// A 2D affine transform of nine values, row by row. A point is a row vector multiplied from the
// left, so in A x B it passes A first: "post" operations act after what the matrix already does,
// "pre" operations before it. Angles are degrees, clockwise on screen; (px, py) is a pivot.
// A translation, scale or angle that is not a number is an argument error.
class Matrix {
 public:
  using Values = FixedArray<float, 9>;
  static constexpr Values identityMatrix_{1, 0, 0, 0, 1, 0, 0, 0, 1};

  static Matrix Rotate(float angle, float px = 0, float py = 0);
  static Matrix Scale(float x, float y, float px = 0, float py = 0);
  static Matrix Translate(float x, float y);
  // For a single push onto a drawing context.
  static Matrix RotateTemporary(float angle, float px = 0, float py = 0) {
    return Rotate(angle, px, py);
  }
  static Matrix ScaleTemporary(float x, float y, float px = 0, float py = 0) {
    return Scale(x, y, px, py);
  }
  static Matrix TranslateTemporary(float x, float y) { return Translate(x, y); }

  Matrix& Reset() { return *this = Matrix(); }
  Matrix& Set(const Matrix& transform) { return *this = transform; }
  Matrix& SetValues(Span<const float> matrix);
  void GetValues(Span<float> matrix) const;
  bool IsIdentity() const { return mtx_ == identityMatrix_; }
  bool Equals(const Matrix& other) const { return *this == other; }
  bool operator==(const Matrix&) const = default;

  Matrix& PostConcat(Span<const float> t) { return SetConcat(mtx_, t); }
  Matrix& PostConcat(const Matrix& t) { return SetConcat(mtx_, t.mtx_); }
  Matrix& PreConcat(Span<const float> t) { return SetConcat(t, mtx_); }
  Matrix& PreConcat(const Matrix& t) { return SetConcat(t.mtx_, mtx_); }
  Matrix& SetConcat(Span<const float> a, Span<const float> b);
  Matrix& SetConcat(const Matrix& a, const Matrix& b) { return SetConcat(a.mtx_, b.mtx_); }

  Matrix& PostRotate(float angle, float px = 0, float py = 0);
  Matrix& PreRotate(float angle, float px = 0, float py = 0);
  Matrix& SetRotate(float angle, float px = 0, float py = 0) { return Set(Rotate(angle, px, py)); }

  Matrix& PostScale(float x, float y, float px = 0, float py = 0);
  Matrix& PreScale(float x, float y, float px = 0, float py = 0);
  Matrix& SetScale(float x, float y, float px = 0, float py = 0) {
    return Set(Scale(x, y, px, py));
  }

  Matrix& PostTranslate(float x, float y);
  Matrix& PreTranslate(float x, float y);
  Matrix& SetTranslate(float x, float y) { return Set(Translate(x, y)); }

  void MapPoints(float& x, float& y) const {
    const float* m = mtx_.elements;
    const float mappedX = x * m[0] + y * m[3] + m[6];
    y = x * m[1] + y * m[4] + m[7];
    x = mappedX;
  }
  // Pairs of x and y.
  void MapPoints(Span<float> pts) const { MapPoints(pts, pts); }
  void MapPoints(Span<const float> src, Span<float> dst) const;

  Values mtx_ = identityMatrix_;

 private:
  Matrix& PostMove(float x, float y);
  Matrix& PreMove(float x, float y);
};

}  // namespace pivra::morla::ui
