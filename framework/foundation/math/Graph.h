#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::graph {

// Interpolation curves.
class Graph {
 public:
  // The value at `frame` on the way from v0 (frame 0) to v1 (frame `length`). An `edging` of 0 is
  // a straight line; up to 100 it starts fast and ends slowly, down to -100 the other way round.
  // The game's balance rules use this too, so its single-precision rounding is part of them.
  static int Easing(int v0, int v1, int length, int frame, int edging);
  static int64_t Easing(int64_t v0, int64_t v1, int64_t length, int64_t frame, int edging);
  static float Easing(float v0, float v1, float length, float frame, float edging);
  // Mixed arguments take the widest of the three forms.
  template <class... Numbers>
  requires(sizeof...(Numbers) == 5) static auto Easing(Numbers... numbers) {
    using Widest = std::common_type_t<int, Numbers...>;
    static_assert(!std::is_same_v<Widest, double>, "Easing works in float.");
    return Widened<Widest>(numbers...);
  }

  // Slows down toward v2, and stays one step short of it.
  static int Lerp(int v1, int v2, int length, int frame);

  // The point (x, y) of a quadratic curve at t, which runs from 0 to 4096.
  static Array<int> Bezier(int x1, int y1, int x2, int y2, int x3, int y3, int t,
                           Array<int> result = nullptr);
  static Array<float> BezierF(float x1, float y1, float x2, float y2, float x3, float y3, int t,
                              Array<float> result = nullptr);

 private:
  template <class T>
  static T Widened(T v0, T v1, T length, T frame,
                   std::conditional_t<std::integral<T>, int, float> edging) {
    return Easing(v0, v1, length, frame, edging);
  }
};

}  // namespace pivra::morla::graph
