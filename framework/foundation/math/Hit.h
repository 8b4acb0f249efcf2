#pragma once

#include <cmath>
#include <limits>

#include "framework/foundation/geometry/Point.h"

namespace pivra::morla::math {

// The answer of a segment test: whether there is contact, and where. By default there is none.
class Hit {
 public:
  constexpr Hit() = default;
  constexpr Hit(bool isHit) : Hit(NONE, NONE, NONE, isHit ? 1 : NONE) {}
  constexpr Hit(const type::PointF& cross, float deltaTime)
      : crossPoint_(cross), deltaTime_(deltaTime), assign_(true) {}
  constexpr Hit(float x, float y, float h, float deltaTime) : Hit({x, y, h}, deltaTime) {}

  bool IsHit() const { return assign_ && !std::isnan(deltaTime_); }
  explicit operator bool() const { return IsHit(); }
  constexpr const type::PointF& CrossPoint() const { return crossPoint_; }
  // How far along the segment, from 0 to 1; 1 where the test does not measure it.
  constexpr float DeltaTime() const { return deltaTime_; }

 private:
  static constexpr float NONE = std::numeric_limits<float>::quiet_NaN();

  type::PointF crossPoint_;
  float deltaTime_ = 0;
  bool assign_ = false;
};

}  // namespace pivra::morla::math
