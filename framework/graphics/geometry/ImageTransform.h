#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

// Places an image: rotation and scale about its origin, then its offsets (rotated and scaled with
// it), then its position. The result is a 2 x 3 transform in 1/4096 units.
class ImageTransform {
 public:
  using Fixed = FixedArray<int, 6>;
  static constexpr int ONE = 4096;

  void Init() { Set(0, 0, 1, 1, 0); }
  // Everything but `transform`.
  void Copy(const ImageTransform& from);
  void Set(int px, int py, float sx, float sy, float angle, int offsetX = 0, int offsetY = 0,
           int imageTransX = 0, int imageTransY = 0, float imageScaleX = 1, float imageScaleY = 1);
  void SetPosition(int px, int py);
  void SetScale(float scale) { SetScale(scale, scale); }
  void SetScale(float sx, float sy);
  void SetRotate(float angle) { rotate = angle; }
  void SetLocalOffset(int offsetX, int offsetY);

  // With `translate`, only the two translation entries are brought up to date.
  const Fixed& GetTransform(bool translate = false);
  // Where the image's origin lands.
  FixedArray<int, 2> GetPoint();
  static FixedArray<int, 2> GetPoint(int px, int py, float sx, float sy, float angle, int offsetX,
                                     int offsetY);

  int x = 0;
  int y = 0;
  float scaleX = 1;
  float scaleY = 1;
  float rotate = 0;  // degrees
  int localX = 0;
  int localY = 0;
  int imageTransX_ = 0;
  int imageTransY_ = 0;
  float imageScaleX_ = 1;  // scales the image's axes, but not the offsets
  float imageScaleY_ = 1;
  Fixed transform;

 private:
  static float cacheRotate;
  static float cacheSin;
  static float cacheCos;
};

}  // namespace pivra::morla::ui
