#include "framework/foundation/math/Graph.h"

#include <algorithm>

#include "framework/foundation/lang/JMath.h"
#include "framework/foundation/math/FastMath.h"

using java::lang::JMath;
using pivra::morla::m3d4::util3d::FastMath;

namespace pivra::morla::graph {
namespace {

constexpr float PI = 3.1415927f;
constexpr int BEZIER_END = 4096;

// The order of these operations decides the last bit, and with it some of the game's numbers.
float Bend(float v0, float distance, float length, float frame, float edging) {
  const float progress = frame / length;
  const float bulge = FastMath::Sin(progress * PI * 180 / PI);
  return (progress + edging / 314.15927f * bulge) * distance + v0;
}

template <class T, class Narrow>
T Ease(T v0, T v1, T length, T frame, float edging, Narrow narrow) {
  if (frame < 0) return v0;
  if (frame >= length) return v1;
  const T value = narrow(Bend(v0, v1 - v0, length, frame, edging));
  return JMath::Clamp(value, std::min(v0, v1), std::max(v0, v1));
}

template <class T>
T BezierSum(T p1, T p2, T p3, int step) {
  const auto t = static_cast<T>(step);
  const auto u = static_cast<T>(BEZIER_END - step);
  return u * u * p1 + 2 * t * u * p2 + t * t * p3;
}

}  // namespace

int Graph::Easing(int v0, int v1, int length, int frame, int edging) {
  return Ease(v0, v1, length, frame, edging, ToInt);
}

int64_t Graph::Easing(int64_t v0, int64_t v1, int64_t length, int64_t frame, int edging) {
  return Ease(v0, v1, length, frame, edging, ToLong);
}

float Graph::Easing(float v0, float v1, float length, float frame, float edging) {
  return Ease(v0, v1, length, frame, edging, std::identity());
}

int Graph::Lerp(int v1, int v2, int length, int frame) {
  constexpr int64_t SCALE = 100'000'000;
  const int64_t f = frame < length ? frame : length - 1;
  int64_t value = v1 * SCALE;
  if (f >= 1) {
    // The frames move by length, length - 1, length - 2 ... steps.
    const int64_t step = Div((v2 - v1) * SCALE, length * (length + 1) / 2);
    value += step * (f * length - f * (f - 1) / 2);
  }
  return static_cast<int>(value / SCALE);
}

Array<int> Graph::Bezier(int x1, int y1, int x2, int y2, int x3, int y3, int t, Array<int> result) {
  if (!result) result = Array<int>(2);
  result[0] = static_cast<int>(BezierSum<int64_t>(x1, x2, x3, t) / (BEZIER_END * BEZIER_END));
  result[1] = static_cast<int>(BezierSum<int64_t>(y1, y2, y3, t) / (BEZIER_END * BEZIER_END));
  return result;
}

Array<float> Graph::BezierF(float x1, float y1, float x2, float y2, float x3, float y3, int t,
                            Array<float> result) {
  if (!result) result = Array<float>(2);
  result[0] = BezierSum(x1, x2, x3, t) * 0x1p-24f;
  result[1] = BezierSum(y1, y2, y3, t) * 0x1p-24f;
  return result;
}

}  // namespace pivra::morla::graph
