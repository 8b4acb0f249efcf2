// PivraMath's hit tests. The forms for Vector3D pass their ground plane on to those for PointF.
#include <algorithm>
#include <vector>

#include "framework/foundation/math/PivraMath.h"

using pivra::morla::m3d4::util3d::Vector3D;
using pivra::morla::type::PointF;

namespace pivra::morla::math {
namespace {

// Undoes the reading of a Vector3D as a PointF: Y goes back into z. The height becomes 0, whatever
// the point carries in H.
Vector3D OnGround(const PointF& p) { return {p.X, 0, p.Y}; }

// Both ends count. A value that is not a number fails both comparisons and so lies outside.
bool Between(float value, float min, float max) { return min <= value && value <= max; }

// Where the segment from `start` along `d` enters the circle.
Hit EnterCircle(const PointF& start, const PointF& d, const PointF& centre, float r) {
  // Without a direction, a below would be 0 and the division for t meaningless. A segment of no
  // length therefore never hits, even inside the circle.
  if (d.X == 0 && d.Y == 0) return false;
  // Puts start + t * d into the circle's equation, which gives a quadratic in t. From (-5, 0)
  // along (10, 0) toward a circle of radius 3 at the origin, a is 100, b is -100 and the
  // discriminant 3600, so t is 0.2 and the contact (-3, 0).
  const PointF f = start - centre;
  const float a = d.Dot(d);
  const float b = 2 * d.Dot(f);
  const float discriminant = b * b - 4 * a * (f.Dot(f) - r * r);
  if (discriminant < 0) return false;
  // The smaller root is the way in. For a start inside the circle it is negative, so a segment
  // that only leaves the circle is no hit, while one that ends inside it is.
  const float t = (-b - std::sqrt(discriminant)) / (2 * a);
  return Between(t, 0, 1) ? Hit(start + d * t, t) : Hit(false);
}

// An upright or level segment gives its own coordinate, which rounding cannot disturb.
template <class T>
float CrossingCoordinate(T a, T b, T c, T d, float t) {
  // t runs along AB, so CD serves only when it is upright or level. The result stays a float for
  // int ends too, and the caller does the conversion.
  if (c == d) return c;
  return a == b ? a : a + t * (b - a);
}

// Solves for the share of each segment at which the lines meet, and accepts shares from 0 to 1, so
// touching ends count. For (0, 0)-(4, 4) and (0, 4)-(4, 0) the denominator is -32, both shares are
// 0.5 and the point is (2, 2). With int arguments the products are formed in int and must fit
// there.
template <class T>
std::optional<PointF> Crossing(T ax, T ay, T bx, T by, T cx, T cy, T dx, T dy) {
  const float denominator = (bx - ax) * (dy - cy) - (by - ay) * (dx - cx);
  // Parallel lines and segments of no length end here, and so do segments that overlap on one
  // line; CheckHitLinePlane is the test that finds those.
  if (denominator == 0) return std::nullopt;
  const float onCD = ((by - ay) * (cx - ax) - (bx - ax) * (cy - ay)) / denominator;
  const float onAB = ((cx - ax) * (dy - cy) - (cy - ay) * (dx - cx)) / denominator;
  if (!Between(onCD, 0, 1) || !Between(onAB, 0, 1)) return std::nullopt;
  return PointF(CrossingCoordinate(ax, bx, cx, dx, onAB), CrossingCoordinate(ay, by, cy, dy, onAB));
}

// Does nothing without an array. The loop follows the length of `cross`, which must not exceed the
// two values of the point; an array of one takes x alone.
template <class T>
void Store(const FixedArray<T, 2>& point, const Array<T>& cross) {
  for (int i = 0; cross && i < cross.Length(); i++) cross[i] = point[i];
}

// The ends of each range may come in either order, and ranges that share just an end meet.
bool ExtentsMeet(float a1, float a2, float b1, float b2) {
  return std::max(a1, a2) >= std::min(b1, b2) && std::max(b1, b2) >= std::min(a1, a2);
}

// Whether b1 and b2 do not lie on one and the same side of the line through a1 and a2.
bool Straddles(const PointF& a1, const PointF& a2, const PointF& b1, const PointF& b2) {
  // The sign tells the side, and 0 means on the line. For the line (0, 0)-(4, 0), the point (1, 2)
  // gives -8 and (1, -2) gives 8.
  const auto side = [&](const PointF& b) {
    return (a1.Y - a2.Y) * (a1.X - b.X) + (a1.X - a2.X) * (b.Y - a1.Y);
  };
  // A product of 0 passes, so an end that lies on the line counts. Four points on one line pass as
  // well, which is why the caller must compare the extents too.
  return side(b1) * side(b2) <= 0;
}

}  // namespace

// The comparisons behind this are strict, so with whole numbers a rectangle of width 1 holds no
// point: no integer lies between 5 and 6.
bool PivraMath::CheckHitPointRect(const Point& p, const Rect& rect) {
  return CheckHitPointRect(p.X, p.Y, rect.X, rect.Y, rect.Width, rect.Height);
}

bool PivraMath::CheckHitPointRect(const PointF& p, const RectF& rect) {
  return CheckHitPointRect(p.X, p.Y, rect.X, rect.Y, rect.Width, rect.Height);
}

bool PivraMath::CheckHitPointCircle(const Vector3D& pos1, const Vector3D& pos2, float r) {
  return CheckHitPointCircle(PointF(pos1), CircleF(PointF(pos2), r));
}

// Compares squares and so needs no root. The sign of the radius is lost in the squaring.
bool PivraMath::CheckHitPointCircle(const PointF& p, const CircleF& circle) {
  return (circle.Position - p).Length2() <= circle.Radius * circle.Radius;
}

// Two circles meet when the centre of one lies in a circle around the other that has both radii:
// radii 2 and 3 still touch at distance 5.
bool PivraMath::CheckHitCircle(const Vector3D& pos1, float rad1, const Vector3D& pos2, float rad2) {
  return CheckHitPointCircle(pos1, pos2, rad1 + rad2);
}

bool PivraMath::CheckHitCircle(const CircleF& c1, const CircleF& c2) {
  return CheckHitPointCircle(c1.Position, CircleF(c2.Position, c1.Radius + c2.Radius));
}

bool PivraMath::CheckHitPointBox(const Vector3D& point, const Vector3D& min, const Vector3D& max) {
  return CheckHitPointBox(PointF(point), PointF(min), PointF(max));
}

// `min` must not exceed `max` on any axis, as the corners are not put in order; a swapped pair
// contains nothing.
bool PivraMath::CheckHitPointBox(const PointF& point, const PointF& min, const PointF& max) {
  return Between(point.X, min.X, max.X) && Between(point.Y, min.Y, max.Y) &&
         Between(point.H, min.H, max.H);
}

bool PivraMath::CheckHitPointTriangle(const Vector3D& p, const Vector3D& a, const Vector3D& b,
                                      const Vector3D& c) {
  return CheckHitPointTriangle(PointF(p), PointF(a), PointF(b), PointF(c));
}

// The point is inside when it lies on the same side of all three edges, so the corners may run
// either way round. In (0, 0), (4, 0), (0, 4) the point (1, 1) gives products of size 4, 8 and 4
// with one sign. A product of 0 suits both cases, which lets the edges count.
bool PivraMath::CheckHitPointTriangle(const PointF& p, const PointF& a, const PointF& b,
                                      const PointF& c) {
  const float ab = (a - p).Cross(b - p);
  const float bc = (b - p).Cross(c - p);
  const float ca = (c - p).Cross(a - p);
  return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

// Both spans need at least four elements, as their lengths are not looked at.
bool PivraMath::CheckHitRect(Span<const int> rect1, Span<const int> rect2) {
  return CheckHitRect(rect1[0], rect1[1], rect1[2], rect1[3], rect2[0], rect2[1], rect2[2],
                      rect2[3]);
}

bool PivraMath::CheckHitRect(const RectF& rect1, const RectF& rect2) {
  return CheckHitRect(rect1.X, rect1.Y, rect1.Width, rect1.Height, rect2.X, rect2.Y, rect2.Width,
                      rect2.Height);
}

// Builds a list of ground points for each call, so that one test serves both kinds of corner.
bool PivraMath::IsContainPoint(Span<const Vector3D> v, float x, float z) {
  return IsContainPoint(std::vector<PointF>(v.begin(), v.end()), x, z);
}

bool PivraMath::IsContainPoint(Span<const PointF> v, float x, float z) {
  const PointF point(x, z);
  // The sign shows the side of the edge from this corner to the next. The remainder joins the last
  // corner to the first.
  const auto side = [&](int edge) {
    const PointF toPoint = point - v[edge];
    return toPoint.Cross(point - v[(edge + 1) % v.Length()] - toPoint);
  };
  // Each edge is held against edge 0. With fewer than two corners the loop does not run and the
  // answer is true.
  for (int edge = 1; edge < v.Length(); edge++) {
    const float first = side(0);
    const float current = side(edge);
    // If the point is on edge 0, `first` is 0 and any other sign rejects it; a `current` of 0
    // rejects nothing. In the square (0, 0), (4, 0), (4, 4), (0, 4) the point (2, 0) is therefore
    // outside, but (4, 2) inside.
    if ((first >= 0 && current < 0) || (first <= 0 && current > 0)) return false;
  }
  return true;
}

// `vec1` is the way from pos1 to the end of the segment, not the end itself, unlike p2 in the form
// below. `cross` keeps its old value on a miss.
bool PivraMath::CheckHitLineCircle(const Vector3D& pos1, const Vector3D& vec1, const Vector3D& pos2,
                                   float r, Ptr<Vector3D> cross) {
  const Hit hit = EnterCircle(PointF(pos1), PointF(vec1), PointF(pos2), r);
  if (hit && cross) *cross = OnGround(hit.CrossPoint());
  return hit.IsHit();
}

Hit PivraMath::CheckHitLineCircle(const PointF& p1, const PointF& p2, const CircleF& circle) {
  return EnterCircle(p1, p2 - p1, circle.Position, circle.Radius);
}

bool PivraMath::CheckHitLine(int ax, int ay, int bx, int by, int cx, int cy, int dx, int dy,
                             const Array<int>& cross) {
  const auto point = Crossing(ax, ay, bx, by, cx, cy, dx, dy);
  // `cross` is written only on a crossing, so a caller must look at the result before reading it.
  if (point) Store({ToInt(point->X), ToInt(point->Y)}, cross);
  return point.has_value();
}

bool PivraMath::CheckHitLine(float ax, float ay, float bx, float by, float cx, float cy, float dx,
                             float dy, const Array<float>& cross) {
  const auto point = Crossing(ax, ay, bx, by, cx, cy, dx, dy);
  if (point) Store({point->X, point->Y}, cross);
  return point.has_value();
}

Hit PivraMath::CheckHitLine(const PointF& a, const PointF& b, const PointF& c, const PointF& d) {
  const auto point = Crossing(a.X, a.Y, b.X, b.Y, c.X, c.Y, d.X, d.Y);
  // The height is that of `a`, not one worked out at the crossing, and the 1 stands for an
  // unmeasured position.
  return point ? Hit(point->X, point->Y, a.H, 1) : Hit(false);
}

bool PivraMath::CheckHitLinePlane(const Vector3D& a1, const Vector3D& a2, const Vector3D& b1,
                                  const Vector3D& b2) {
  return CheckHitLinePlane(PointF(a1), PointF(a2), PointF(b1), PointF(b2));
}

bool PivraMath::CheckHitLinePlane(const PointF& a1, const PointF& a2, const PointF& b1,
                                  const PointF& b2) {
  // The extents decide for segments on one line: (0, 0)-(1, 0) and (2, 0)-(3, 0) straddle each
  // other with products of 0, but their x ranges do not meet.
  return ExtentsMeet(a1.X, a2.X, b1.X, b2.X) && ExtentsMeet(a1.Y, a2.Y, b1.Y, b2.Y) &&
         Straddles(a1, a2, b1, b2) && Straddles(b1, b2, a1, a2);
}

bool PivraMath::CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y,
                                  float b2x, float b2y) {
  return CheckHitLinePlane(PointF(a1x, a1y), PointF(a2x, a2y), PointF(b1x, b1y), PointF(b2x, b2y));
}

bool PivraMath::CheckHitLineRect(const Vector3D& p1, const Vector3D& p2, float rcx, float rcy,
                                 float rcw, float rch) {
  return CheckHitLineRect(PointF(p1), PointF(p2), rcx, rcy, rcw, rch);
}

bool PivraMath::CheckHitLineRect(const PointF& p1, const PointF& p2, float rcx, float rcy,
                                 float rcw, float rch) {
  const RectF rect(rcx, rcy, rcw, rch);
  // A segment wholly inside meets none of the four sides, so only this step finds it. An end
  // exactly on a side fails here and is caught by the side tests.
  if (CheckHitPointRect(p1, rect) || CheckHitPointRect(p2, rect)) return true;
  const PointF topLeft(rcx, rcy), topRight(rect.Right(), rcy);
  const PointF bottomLeft(rcx, rect.Bottom()), bottomRight(rect.Right(), rect.Bottom());
  return CheckHitLinePlane(p1, p2, topLeft, topRight) ||
         CheckHitLinePlane(p1, p2, bottomLeft, bottomRight) ||
         CheckHitLinePlane(p1, p2, topLeft, bottomLeft) ||
         CheckHitLinePlane(p1, p2, topRight, bottomRight);
}

std::optional<Vector3D> PivraMath::GetCrossPlane(const Vector3D& a1, const Vector3D& a2,
                                                 const Vector3D& p) {
  const Hit foot = GetCrossPlane(PointF(a1), PointF(a2), PointF(p));
  if (!foot) return std::nullopt;
  return OnGround(foot.CrossPoint());
}

// Projects p onto the endless line, so the foot may lie beyond a1 or a2. For (0, 0), (4, 0) and p
// (6, 3) the share is 24 / 16 = 1.5 and the foot (6, 0); DeltaTime still says 1.
Hit PivraMath::GetCrossPlane(const PointF& a1, const PointF& a2, const PointF& p) {
  const PointF d = a2 - a1;
  if (d.Dot(d) == 0) return false;
  return {a1 + d * (d.Dot(p - a1) / d.Dot(d)), 1};
}

Vector3D PivraMath::GetCrossLine(const Vector3D& p1, const Vector3D& p2, const Vector3D& p3,
                                 const Vector3D& p4) {
  return GetCrossLine(p1.x_, p1.z_, p2.x_, p2.z_, p3.x_, p3.z_, p4.x_, p4.z_);
}

// The second coordinate of the crossing is returned in z_, in keeping with the ground plane.
Vector3D PivraMath::GetCrossLine(float x1, float y1, float x2, float y2, float x3, float y3,
                                 float x4, float y4) {
  Vector3D cross;
  GetCrossLine(x1, y1, x2, y2, x3, y3, x4, y4, cross.x_, cross.z_);
  return cross;
}

void PivraMath::GetCrossLine(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                             float y4, float& x, float& y) {
  // Each line as a x + b y + c = 0, solved by Cramer's rule.
  const float a1 = y2 - y1, b1 = x1 - x2, c1 = -a1 * x1 - b1 * y1;
  const float a2 = y4 - y3, b2 = x3 - x4, c2 = -a2 * x3 - b2 * y3;
  // It is 0 for parallel lines, and the divisions below run regardless. For (0, 0)-(4, 4) and (0,
  // 4)-(4, 0) it is -32, and x and y are both 2. Nothing limits the crossing to the stretch
  // between the given points.
  const float determinant = a1 * b2 - a2 * b1;
  x = (b1 * c2 - b2 * c1) / determinant;
  y = (a2 * c1 - a1 * c2) / determinant;
}

PointF PivraMath::GetCrossLine(const PointF& p1, const PointF& p2, const PointF& p3,
                               const PointF& p4) {
  return PointF(GetCrossLine(p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y, p4.X, p4.Y));
}

}  // namespace pivra::morla::math
