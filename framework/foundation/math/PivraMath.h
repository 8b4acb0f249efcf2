#pragma once

#include <optional>

#include "framework/foundation/geometry/Circle.h"
#include "framework/foundation/geometry/Rect.h"
#include "framework/foundation/math/Hit.h"
#include "framework/foundation/math/Vector3D.h"

namespace pivra::morla::m3d4::util3d {
class Transform;
}

namespace pivra::morla::math {

// Plane geometry; angles are in degrees. Of a Vector3D it reads the ground plane, x and z.
// Shapes that only touch count as hit, but a point on a rectangle's edge lies outside it.
class PivraMath {
  using CircleF = type::CircleF;
  using Point = type::Point;
  using PointF = type::PointF;
  using Rect = type::Rect;
  using RectF = type::RectF;
  using Vector3D = m3d4::util3d::Vector3D;

 public:
  static constexpr float PI = 3.1415927f;

  // Points and areas (HitTests.cpp)

  static constexpr bool CheckHitPointRect(auto x, auto y, auto rcx, auto rcy, auto rcw, auto rch) {
    return rcx < x && x < rcx + rcw && rcy < y && y < rcy + rch;
  }
  static bool CheckHitPointRect(const Point& p, const Rect& rect);
  static bool CheckHitPointRect(const PointF& p, const RectF& rect);
  static bool CheckHitPointCircle(const Vector3D& pos1, const Vector3D& pos2, float r);
  static bool CheckHitPointCircle(const PointF& p, const CircleF& circle);
  static bool CheckHitCircle(const Vector3D& pos1, float rad1, const Vector3D& pos2, float rad2);
  static bool CheckHitCircle(const CircleF& c1, const CircleF& c2);
  // The only tests that look at the height.
  static bool CheckHitPointBox(const Vector3D& point, const Vector3D& min, const Vector3D& max);
  static bool CheckHitPointBox(const PointF& point, const PointF& min, const PointF& max);
  static bool CheckHitPointTriangle(const Vector3D& p, const Vector3D& a, const Vector3D& b,
                                    const Vector3D& c);
  static bool CheckHitPointTriangle(const PointF& p, const PointF& a, const PointF& b,
                                    const PointF& c);
  static constexpr bool CheckHitRect(auto x1, auto y1, auto w1, auto h1, auto x2, auto y2, auto w2,
                                     auto h2) {
    return x2 <= x1 + w1 && x1 <= x2 + w2 && y2 <= y1 + h1 && y1 <= y2 + h2;
  }
  // Each holds x, y, width and height.
  static bool CheckHitRect(Span<const int> rect1, Span<const int> rect2);
  static bool CheckHitRect(const RectF& rect1, const RectF& rect2);
  // For a convex polygon. Its first edge lies outside it, the others inside.
  static bool IsContainPoint(Span<const Vector3D> v, float x, float z);
  static bool IsContainPoint(Span<const PointF> v, float x, float z);

  // Segments and lines (HitTests.cpp)

  // Only a segment that enters the circle hits it.
  static bool CheckHitLineCircle(const Vector3D& pos1, const Vector3D& vec1, const Vector3D& pos2,
                                 float r, Ptr<Vector3D> cross = nullptr);
  static Hit CheckHitLineCircle(const PointF& p1, const PointF& p2, const CircleF& circle);
  // Whether AB crosses CD; parallel segments never do. `cross` takes x and y.
  static bool CheckHitLine(int ax, int ay, int bx, int by, int cx, int cy, int dx, int dy,
                           const Array<int>& cross = nullptr);
  static bool CheckHitLine(float ax, float ay, float bx, float by, float cx, float cy, float dx,
                           float dy, const Array<float>& cross = nullptr);
  static Hit CheckHitLine(const PointF& a, const PointF& b, const PointF& c, const PointF& d);
  // Whether two segments share any point, also when they run along one another.
  static bool CheckHitLinePlane(const Vector3D& a1, const Vector3D& a2, const Vector3D& b1,
                                const Vector3D& b2);
  static bool CheckHitLinePlane(const PointF& a1, const PointF& a2, const PointF& b1,
                                const PointF& b2);
  static bool CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y,
                                float b2x, float b2y);
  static bool CheckHitLineRect(const Vector3D& p1, const Vector3D& p2, float rcx, float rcy,
                               float rcw, float rch);
  static bool CheckHitLineRect(const PointF& p1, const PointF& p2, float rcx, float rcy, float rcw,
                               float rch);
  // The foot of the perpendicular from p; none when a1 and a2 make no line.
  static std::optional<Vector3D> GetCrossPlane(const Vector3D& a1, const Vector3D& a2,
                                               const Vector3D& p);
  static Hit GetCrossPlane(const PointF& a1, const PointF& a2, const PointF& p);
  // Where the lines P1P2 and P3P4 cross; for parallel lines the result is not finite.
  static Vector3D GetCrossLine(const Vector3D& p1, const Vector3D& p2, const Vector3D& p3,
                               const Vector3D& p4);
  static Vector3D GetCrossLine(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                               float y4);
  static void GetCrossLine(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                           float y4, float& x, float& y);
  static PointF GetCrossLine(const PointF& p1, const PointF& p2, const PointF& p3,
                             const PointF& p4);

  // Angles and vectors

  // The bearing from +z toward +x, from 0 to below 360.
  static float VecToAngle(float x, float z);
  // The turn from the first vector to the second; not a number for a zero vector.
  static float VecToAngle(float v1x, float v1y, float v2x, float v2y);
  // The shorter way round.
  static float GetDifferenceAngle(float angle1, float angle2);
  // (B - A) . (D - C)
  static constexpr auto DotProduct(auto ax, auto ay, auto bx, auto by, auto cx, auto cy, auto dx,
                                   auto dy) {
    return (bx - ax) * (dx - cx) + (by - ay) * (dy - cy);
  }
  // (B - A) . (C - A)
  static constexpr auto DotProduct(auto ax, auto ay, auto bx, auto by, auto cx, auto cy) {
    return DotProduct(ax, ay, bx, by, ax, ay, cx, cy);
  }
  static constexpr float DotProduct(float v1x, float v1y, float v2x, float v2y) {
    return v1x * v2x + v1y * v2y;
  }
  // 1 or -1 for the side of the line on which the point lies, 0 on the line.
  static int GetLineSide(float px, float py, float x1, float y1, float x2, float y2);
  static Vector3D GetNormalVector(const Vector3D& p1, const Vector3D& p2, const Vector3D& p3);
  static FixedArray<float, 2> GetNormalVector2D(float x1, float y1, float x2, float y2);
  static PointF GetNormalVector2D(const PointF& p1, const PointF& p2);
  static float GetDistance(float x1, float y1, float x2, float y2);
  static float GetDistanceSq(float x1, float y1, float x2, float y2);
  // The position on the 240 x 240 screen, and the depth. The matrix keeps the step to the point.
  static FixedArray<float, 3> TransPoint(float x, float y, float z,
                                         m3d4::util3d::Transform& viewMatrix, int viewAngle);
  // The cells of a straight line, both ends included. `isXInc` tells whether x moves every step.
  static Vector<Point> GetLine(int x1, int y1, int x2, int y2);
  static Vector<Point> GetLine(int x1, int y1, int x2, int y2, bool& isXInc);

  // Triangles. A circle comes as x, y and radius, in `vout` when that is given.

  static float GetTriangleArea(float ax, float ay, float bx, float by, float cx, float cy);
  static Array<float> GetInscribedCircle(float ax, float ay, float bx, float by, float cx, float cy,
                                         const Array<float>& vout = nullptr);
  static Array<float> GetCircumscribedCircle(float ax, float ay, float bx, float by, float cx,
                                             float cy, const Array<float>& vout = nullptr);
  // It touches AB for `side` 0, BC for 1 and CA for 2.
  static Array<float> GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy,
                                        int side = 0, const Array<float>& vout = nullptr);
  static Array<float> GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy,
                                        const Array<float>& vout);

  // A throw over level ground

  // Not a number when the distance is out of reach.
  static float GetArrivalAngle(float speed, float gravity, float distance);
  static float GetArrivalDistance(float speed, float gravity, float angle);
  static float GetArrivalSpeed(float gravity, float angle, float distance);

  // Numbers

  static int Pow(int x, int y);
  // Rounds down, except just below a square: of 15 it is 4.
  static int64_t Sqrt(int64_t c);
  static float Cbrt(float c);
  static void Sort(Span<int> list);
  // Sorts the rows ascending by one column, not stably. Without `upOrDown` the result is a new
  // array in the reverse order.
  static Array<Array<int>> QSort(const Array<Array<int>>& data, int target, bool upOrDown);
};

}  // namespace pivra::morla::math
