/*
 * Turns the placement of an image into fixed-point matrix entries on demand: the setters only
 * store numbers, and `transform` stays out of date until GetTransform or GetPoint is called. The
 * static GetPoint goes the same way with a temporary object. The sine and cosine of the last angle
 * are shared by all objects without a lock, so use from several threads needs one outside.
 */
#include "framework/graphics/geometry/ImageTransform.h"

#include <limits>

#include "framework/foundation/math/FastMath.h"

namespace pivra::morla::ui {

using m3d4::util3d::FastMath;

// NaN differs from every number, so the first call always fills the cache.
float ImageTransform::cacheRotate = std::numeric_limits<float>::quiet_NaN();
float ImageTransform::cacheSin = 0;
float ImageTransform::cacheCos = 0;

void ImageTransform::Copy(const ImageTransform& from) {
  // The assignment below overwrites everything, so the old result is set aside and put back.
  const Fixed kept = transform;
  *this = from;
  transform = kept;
}

void ImageTransform::Set(int px, int py, float sx, float sy, float angle, int offsetX, int offsetY,
                         int imageTransX, int imageTransY, float imageScaleX, float imageScaleY) {
  SetPosition(px, py);
  SetScale(sx, sy);
  SetRotate(angle);
  SetLocalOffset(offsetX, offsetY);
  imageTransX_ = imageTransX;
  imageTransY_ = imageTransY;
  imageScaleX_ = imageScaleX;
  imageScaleY_ = imageScaleY;
}

void ImageTransform::SetPosition(int px, int py) {
  x = px;
  y = py;
}

void ImageTransform::SetScale(float sx, float sy) {
  scaleX = sx;
  scaleY = sy;
}

void ImageTransform::SetLocalOffset(int offsetX, int offsetY) {
  localX = offsetX;
  localY = offsetY;
}

const ImageTransform::Fixed& ImageTransform::GetTransform(bool translate) {
  if (rotate != cacheRotate) {
    cacheRotate = rotate;
    cacheSin = FastMath::Sin(rotate);
    cacheCos = FastMath::Cos(rotate);
  }
  const float cosX = cacheCos * scaleX;
  const float sinX = cacheSin * scaleX;
  const float cosY = cacheCos * scaleY;
  const float sinY = cacheSin * scaleY;
  if (!translate) {
    transform[0] = ToInt(cosX * imageScaleX_ * ONE);
    transform[1] = ToInt(-sinY * imageScaleY_ * ONE);
    transform[3] = ToInt(sinX * imageScaleX_ * ONE);
    transform[4] = ToInt(cosY * imageScaleY_ * ONE);
  }
  const int offsetX = imageTransX_ + localX;
  const int offsetY = imageTransY_ + localY;
  // With no rotation, a scale of 2, an offset of 3 and an x of 10, this is (2 * 3 + 10) * 4096 =
  // 65536.
  transform[2] = ToInt((cosX * offsetX - sinY * offsetY + x) * ONE);
  transform[5] = ToInt((sinX * offsetX + cosY * offsetY + y) * ONE);
  return transform;
}

FixedArray<int, 2> ImageTransform::GetPoint() {
  GetTransform(true);
  // Integer division drops the fraction towards zero, so -1.5 becomes -1.
  return {transform[2] / ONE, transform[5] / ONE};
}

FixedArray<int, 2> ImageTransform::GetPoint(int px, int py, float sx, float sy, float angle,
                                            int offsetX, int offsetY) {
  ImageTransform placement;
  placement.Set(px, py, sx, sy, angle, offsetX, offsetY);
  return placement.GetPoint();
}

}  // namespace pivra::morla::ui
