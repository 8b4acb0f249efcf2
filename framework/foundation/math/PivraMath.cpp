/*
 * Works out angles, normals, projections, raster lines, circles of triangles, throws and integer
 * powers and roots. The functions share no state, but TransPoint changes the matrix it is given,
 * and Sort and QSort reorder the caller's data. The circle functions go through Triangle, which
 * derives side lengths and area from the corners, and CircleResult, which fills the caller's array
 * or a new one. Inscribed and escribed circles use a single formula and differ in the sign of one
 * side.
 */
#include "framework/foundation/math/PivraMath.h"

#include <algorithm>

#include "framework/foundation/collections/ArrayUtil.h"
#include "framework/foundation/math/FastMath.h"
#include "framework/foundation/math/Transform.h"

using pivra::morla::m3d4::util3d::FastMath;
using pivra::morla::m3d4::util3d::Transform;
using pivra::morla::m3d4::util3d::Vector3D;
using pivra::morla::type::Point;
using pivra::morla::type::PointF;

namespace pivra::morla::math {
namespace {

// Leaves a vector alone when its squared length is within 0.0001 of 1. A zero vector is divided by
// 0 and becomes not a number.
PointF AsUnit(const PointF& v) {
  const float squared = v.Length2();
  return squared > 0.9999f && squared < 1.0001f ? v : v / v.Length();
}

// The lengths and the area are computed from the corners on construction, so the corners must come
// first and later changes to them have no effect. (0, 0), (4, 0), (0, 3) gives la 5, lb 3, lc 4
// and area 6.
struct Triangle {
  PointF a, b, c;
  // Each side is named for the corner opposite.
  float la = (c - b).Length(), lb = (a - c).Length(), lc = (b - a).Length();
  float area = Abs((b - a).Cross(c - a)) * 0.5f;
};

// `vout` needs room for three values, and is itself the array returned.
Array<float> CircleResult(const PointF& centre, float radius, const Array<float>& vout) {
  const Array<float> result = vout ? vout : Array<float>(3);
  result[0] = centre.X;
  result[1] = centre.Y;
  result[2] = radius;
  return result;
}

// The circle that touches all three lines: outside a side whose length is negated.
Array<float> TouchingCircle(const Triangle& t, const Array<float>& vout) {
  // Weights each corner by the side opposite. With sides 5, 3 and 4 from the corners (0, 0), (4,
  // 0), (0, 3) the centre is (1, 1) and the radius 12 / 12 = 1.
  const float perimeter = t.la + t.lb + t.lc;
  return CircleResult((t.a * t.la + t.b * t.lb + t.c * t.lc) / perimeter, 2 * t.area / perimeter,
                      vout);
}

}  // namespace

float PivraMath::VecToAngle(float x, float z) {
  // Settles the z axis before the arctangent; a zero vector gives 0.
  if (x == 0) return z < 0 ? 180 : 0;
  const float angle = FastMath::Atan2(z, x);
  // The remainder turns a sum of 360 into 0.
  return x < 0 ? std::fmod(angle + 180, 360.0f) : angle;
}

float PivraMath::VecToAngle(float v1x, float v1y, float v2x, float v2y) {
  const PointF from = AsUnit({v1x, v1y});
  const PointF to = AsUnit({v2x, v2y});
  // Rounding can push the product of two unit vectors just past 1, where the arccosine has no
  // value.
  const float angle = FastMath::Acos(std::clamp(from.Dot(to), -1.0f, 1.0f));
  // The arccosine covers only half a turn, and the cross product picks the half: from (1, 0) to
  // (0, -1) it gives 90, which becomes 270.
  return from.Cross(to) < 0 ? 360 - angle : angle;
}

float PivraMath::GetDifferenceAngle(float angle1, float angle2) {
  const float difference = Abs(angle2 - angle1);
  if (difference <= 180) return difference;
  // Moves angle1 by a turn toward angle2: for 350 and 10 it becomes -10, and the result is 20. The
  // angles must be no more than one turn apart.
  return Abs(angle2 - (angle2 >= angle1 ? angle1 + 360 : angle1 - 360));
}

int PivraMath::GetLineSide(float px, float py, float x1, float y1, float x2, float y2) {
  const float side = (py - y1) * x2 + (y1 - y2) * px + (y2 - py) * x1;
  return (side > 0) - (side < 0);
}

Vector3D PivraMath::GetNormalVector(const Vector3D& p1, const Vector3D& p2, const Vector3D& p3) {
  Vector3D normal;
  normal.Cross(p2 - p1, p3 - p1);
  normal.Normalize();
  return normal;
}

FixedArray<float, 2> PivraMath::GetNormalVector2D(float x1, float y1, float x2, float y2) {
  const PointF normal = GetNormalVector2D({x1, y1}, {x2, y2});
  return {normal.X, normal.Y};
}

PointF PivraMath::GetNormalVector2D(const PointF& p1, const PointF& p2) {
  const PointF direction = (p2 - p1).Normalize();
  // A quarter turn of the direction, so swapping the points flips the normal: (0, 0) to (4, 0)
  // gives (0, -1).
  return {direction.Y, -direction.X};
}

float PivraMath::GetDistance(float x1, float y1, float x2, float y2) {
  return PointF(x2 - x1, y2 - y1).Length();
}

float PivraMath::GetDistanceSq(float x1, float y1, float x2, float y2) {
  return PointF(x2 - x1, y2 - y1).Length2();
}

FixedArray<float, 3> PivraMath::TransPoint(float x, float y, float z, Transform& viewMatrix,
                                           int viewAngle) {
  constexpr float SCREEN_CENTRE = 120;
  // Whole degrees, so an angle of 91 counts as 90. Then focus is 120, and a point with x equal to
  // its depth lands on the screen's edge at 240.
  const int halfAngle = viewAngle / 2;
  const float focus = SCREEN_CENTRE / FastMath::Tan(halfAngle);
  // The step stays in the matrix, so a caller with several points must restore it between calls.
  viewMatrix.Translate(x, y, z);
  Vector3D p;
  viewMatrix.TransVector(p.x_, p.y_, p.z_);
  return {p.x_ * focus / p.z_ + SCREEN_CENTRE, p.y_ * focus / p.z_ + SCREEN_CENTRE, p.z_};
}

Vector<Point> PivraMath::GetLine(int x1, int y1, int x2, int y2) {
  bool isXInc = false;
  return GetLine(x1, y1, x2, y2, isXInc);
}

Vector<Point> PivraMath::GetLine(int x1, int y1, int x2, int y2, bool& isXInc) {
  const int dx = Abs(x2 - x1);
  const int dy = Abs(y2 - y1);
  const Point stepX(x1 <= x2 ? 1 : -1, 0);
  const Point stepY(0, y1 <= y2 ? 1 : -1);
  // On an exact diagonal x counts as the leading axis.
  isXInc = dx >= dy;
  const int along = std::max(dx, dy);
  const int across = std::min(dx, dy);

  Vector<Point> cells;
  Point cell(x1, y1);
  // Bresenham's line: `error` tells when to step across as well. (0, 0) to (4, 2) starts at 0 and
  // gives (0, 0), (1, 1), (2, 1), (3, 2), (4, 2). Equal ends give one cell.
  for (int i = 0, error = 2 * across - along; i <= along; i++) {
    cells.AddElement(cell);
    cell += isXInc ? stepX : stepY;
    if (error >= 0) {
      cell += isXInc ? stepY : stepX;
      error -= 2 * along;
    }
    error += 2 * across;
  }
  return cells;
}

float PivraMath::GetTriangleArea(float ax, float ay, float bx, float by, float cx, float cy) {
  return Abs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) * 0.5f;
}

Array<float> PivraMath::GetInscribedCircle(float ax, float ay, float bx, float by, float cx,
                                           float cy, const Array<float>& vout) {
  return TouchingCircle({{ax, ay}, {bx, by}, {cx, cy}}, vout);
}

Array<float> PivraMath::GetCircumscribedCircle(float ax, float ay, float bx, float by, float cx,
                                               float cy, const Array<float>& vout) {
  const Triangle t{{ax, ay}, {bx, by}, {cx, cy}};
  // The weights add up to 16 times the squared area, hence the divisor below. For (0, 0), (4, 0),
  // (0, 3) they are 0, 288 and 288, the centre is (2, 1.5) and the radius 60 / 24 = 2.5.
  const float a2 = t.la * t.la, b2 = t.lb * t.lb, c2 = t.lc * t.lc;
  const PointF weighted =
      t.a * (a2 * (b2 + c2 - a2)) + t.b * (b2 * (a2 + c2 - b2)) + t.c * (c2 * (a2 + b2 - c2));
  return CircleResult(weighted / (16 * t.area * t.area), t.la * t.lb * t.lc / (4 * t.area), vout);
}

Array<float> PivraMath::GetEscribedCircle(float ax, float ay, float bx, float by, float cx,
                                          float cy, int side, const Array<float>& vout) {
  Triangle t{{ax, ay}, {bx, by}, {cx, cy}};
  // AB lies opposite C, so its length is lc. In the triangle (0, 0), (4, 0), (0, 3) the perimeter
  // becomes 4, the centre (3, -3) and the radius 3. Any `side` but 0, 1 or 2 leaves the inscribed
  // circle.
  if (side == 0) t.lc = -t.lc;
  if (side == 1) t.la = -t.la;
  if (side == 2) t.lb = -t.lb;
  return TouchingCircle(t, vout);
}

Array<float> PivraMath::GetEscribedCircle(float ax, float ay, float bx, float by, float cx,
                                          float cy, const Array<float>& vout) {
  return GetEscribedCircle(ax, ay, bx, by, cx, cy, 0, vout);
}

float PivraMath::GetArrivalAngle(float speed, float gravity, float distance) {
  // This is the sine of twice the angle, so halving yields the flatter of the two possible throws:
  // speed 10, gravity 10 and distance 5 give 15 degrees.
  const float sine = gravity * distance / (speed * speed);
  return sine > 1 ? std::numeric_limits<float>::quiet_NaN() : FastMath::Asin(sine) * 0.5f;
}

float PivraMath::GetArrivalDistance(float speed, float gravity, float angle) {
  return FastMath::Cos(angle) * speed * FastMath::Sin(angle) * speed * 2 / gravity;
}

float PivraMath::GetArrivalSpeed(float gravity, float angle, float distance) {
  return FastMath::Sqrt(distance / (FastMath::Sin(2 * angle) / gravity));
}

// Squares x for each binary digit of y: 3 to the 5th is 3 * 81. A y of 0 or less gives 1.
int PivraMath::Pow(int x, int y) {
  int power = 1;
  for (; y > 0; y /= 2, x *= x) {
    if (y % 2 == 1) power *= x;
  }
  return power;
}

int64_t PivraMath::Sqrt(int64_t c) {
  // A root of 0 would be a divisor in the steps below.
  if (c == 0) return 0;
  // Ten Newton steps from the root rounded up. Just below a square they swing between two values,
  // and the tenth ends on the upper one.
  auto start = static_cast<uint64_t>(c < 0 ? 1 : std::sqrt(static_cast<double>(c)));
  while (c > 0 && start * start < static_cast<uint64_t>(c)) start++;
  // For 15 the start is 4 and the steps alternate 3, 4, 3, 4, so an even number of them ends on 4.
  auto root = static_cast<int64_t>(start);
  for (int step = 0; step < 10; step++) root = (root + Div(c, root)) / 2;
  return root;
}

float PivraMath::Cbrt(float c) { return static_cast<float>(std::cbrt(double{c})); }

void PivraMath::Sort(Span<int> list) { std::ranges::sort(list); }

Array<Array<int>> PivraMath::QSort(const Array<Array<int>>& data, int target, bool upOrDown) {
  util::ArrayUtil::QuickSort(data, [=](const Array<int>& a, const Array<int>& b) {
    // Comparing instead of subtracting keeps the result right for values too far apart for an int.
    return (a[target] > b[target]) - (a[target] < b[target]);
  });
  // By now `data` itself is in ascending order, whichever order was asked for.
  if (upOrDown) return data;
  const Array<Array<int>> descending = data.Clone();
  std::ranges::reverse(descending);
  return descending;
}

}  // namespace pivra::morla::math
