// Segments, lines and planes on the ground, and a colour text.
#include <algorithm>
#include <cmath>

#include "framework/foundation/lang/JInteger.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using java::lang::JInteger;

namespace {

using Vector3D = GameUtil::Vector3D;

Vector3D Minus(const Vector3D& a, const Vector3D& b) {
  return {a.x_ - b.x_, a.y_ - b.y_, a.z_ - b.z_};
}

// The ground distance of two points.
float Abs(const Vector3D& a, const Vector3D& b) {
  const float dx = a.x_ - b.x_;
  const float dz = a.z_ - b.z_;
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

// Distance from c to the segment a-b on the ground. A negative dot product means c lies beyond
// that end, so the end itself is nearest. Otherwise the cross product over the length gives the
// perpendicular: for (0, 0), (10, 0) and c (4, 3) it is 30 / 10 = 3. The ends must differ, as
// their distance is the divisor.
float GameUtil::GetDistanceFromPos(const Vector3D& a, const Vector3D& b, const Vector3D& c) {
  if (Dot_xz(Minus(b, a), Minus(c, a)) < 0) return Abs(c, a);
  if (Dot_xz(Minus(a, b), Minus(c, b)) < 0) return Abs(c, b);
  return std::abs(Cross_xz(Minus(b, a), Minus(c, a))) / Abs(b, a);
}

float GameUtil::GetDistanceFromPos_xz(const Vector3D& a, const Vector3D& b, const Vector3D& c) {
  return GetDistanceFromPos(a, b, c);
}

// Each segment must have its ends on opposite sides of the other's line, which makes both products
// negative. Touching ends and parallel segments give a product that is not negative, so they do
// not count as crossing.
bool GameUtil::ChCrossLine(const Vector3D& a1, const Vector3D& a2, const Vector3D& b1,
                           const Vector3D& b2) {
  const Vector3D a = Minus(a2, a1);
  const Vector3D b = Minus(b2, b1);
  return Cross_xz(a, Minus(b1, a1)) * Cross_xz(a, Minus(b2, a1)) < 0 &&
         Cross_xz(b, Minus(a1, b1)) * Cross_xz(b, Minus(a2, b1)) < 0;
}

bool GameUtil::ChCrossLine_xz(const Vector3D& a1, const Vector3D& a2, const Vector3D& b1,
                              const Vector3D& b2) {
  return ChCrossLine(a1, a2, b1, b2);
}

// Expects segments that ChCrossLine accepts. The distances to line b are unsigned, so two ends on
// the same side would give a wrong ratio.
GameUtil::Vector3D GameUtil::GetCrossPoint(const Vector3D& a1, const Vector3D& a2,
                                           const Vector3D& b1, const Vector3D& b2) {
  const Vector3D b = Minus(b2, b1);
  const float s1 = std::abs(Cross_xz(b, Minus(a1, b1)));
  const float s2 = std::abs(Cross_xz(b, Minus(a2, b1)));
  // The line lengths cancel out here. Distances in the ratio 1 to 3 put the point a quarter of the
  // way from a1.
  const float t = s1 / (s1 + s2);
  return {a1.x_ + t * (a2.x_ - a1.x_), 0, a1.z_ + t * (a2.z_ - a1.z_)};
}

// Finds the foot of the perpendicular from c on the line a-b, keeping c's height. With limit it
// stops at the ends, without it the foot may lie outside them. For a (0, 0), b (10, 0) and c (4,
// 3), t is 40 / 100 = 0.4. The points a and b must differ on the ground.
GameUtil::Vector3D GameUtil::GetCrossPoint(const Vector3D& a, const Vector3D& b, const Vector3D& c,
                                           bool limit) {
  const Vector3D ab = Minus(b, a);
  const float t = Dot_xz(ab, Minus(c, a)) / Dot_xz(ab, ab);
  if (limit && t <= 0) return {a.x_, c.y_, a.z_};
  if (limit && t >= 1) return {b.x_, c.y_, b.z_};
  return {a.x_ + t * ab.x_, c.y_, a.z_ + t * ab.z_};
}

// Tests a band of full height h, measured along z and not at right angles to the line. The line
// runs on past p1 and p2, since x is not limited.
bool GameUtil::ChOnLine(const Vector3D& p1, const Vector3D& p2, float h, const Vector3D& target) {
  // A line of constant x has no slope to divide by, so it is reported as a miss.
  if (p1.x_ == p2.x_) return false;
  const float k = (p2.z_ - p1.z_) / (p2.x_ - p1.x_);
  const float z0 = p1.z_ - p1.x_ * k + k * target.x_;
  return z0 - h / 2 <= target.z_ && target.z_ <= z0 + h / 2;
}

bool GameUtil::ChOnLine(const Array<int>& p1, const Array<int>& p2, int h,
                        const Array<int>& target) {
  // Integer half, so an h of 5 widens the box by 2 on each side.
  const int hh = h / 2;
  const int minY = std::min(p1[1], p2[1]) - hh;
  const int maxY = std::max(p1[1], p2[1]) + hh;
  // For a line of constant x the widened box is already the whole test.
  if (p1[0] == p2[0]) {
    return minY <= target[1] && target[1] <= maxY && p1[0] - hh <= target[0] &&
           target[0] <= p1[0] + hh;
  }
  const int minX = std::min(p1[0], p2[0]) - hh;
  const int maxX = std::max(p1[0], p2[0]) + hh;
  if (target[0] < minX || target[0] > maxX || target[1] < minY || target[1] > maxY) return false;
  const double dx = p2[0] - p1[0];
  const double dy = p2[1] - p1[1];
  const double side = dy * (target[0] - p1[0]) - dx * (target[1] - p1[1]);
  return static_cast<float>(side / std::sqrt(dx * dx + dy * dy)) < static_cast<float>(hh);
}

// Opposite signs put the two points on different sides of the plane. A point lying on it gives 0
// and so no crossing. The length of the normal does not matter here.
bool GameUtil::Is_plane_cross(Ptr<const Vector3D> p0, Ptr<const Vector3D> p1,
                              Ptr<const Vector3D> centre, const Vector3D& normal) {
  if (!p0 || !p1 || !centre) return false;
  return Minus(*p0, *centre).Dot(normal) * Minus(*p1, *centre).Dot(normal) < 0;
}

// This is a true distance only for a normal of length 1. Otherwise it is scaled by that length.
float GameUtil::Get_plane_dis(const Vector3D& p0, const Vector3D& p1, const Vector3D& normal) {
  return std::abs(normal.Dot(Minus(p1, p0)));
}

// The scale of the normal cancels in the ratio, so it need not have length 1. The points must lie
// on different sides, as Is_plane_cross checks, because the distances carry no sign.
GameUtil::Vector3D GameUtil::Get_plane_cross_pos(const Vector3D& p0, const Vector3D& p1,
                                                 const Vector3D& centre, const Vector3D& normal) {
  const float d0 = Get_plane_dis(centre, p0, normal);
  const float d1 = Get_plane_dis(centre, p1, normal);
  const float t = d0 / (d0 + d1);
  return {p0.x_ * (1 - t) + p1.x_ * t, p0.y_ * (1 - t) + p1.y_ * t, p0.z_ * (1 - t) + p1.z_ * t};
}

// A product of 0 or less means the step reaches or passes the target on that axis. One axis is
// enough: from (0, 0) with step (2, 0), the target (1, 5) counts as passed.
bool GameUtil::Ch_movePointOver(const Vector3D& pos, const Vector3D& v, const Vector3D& over) {
  const float x = pos.x_ + v.x_;
  const float z = pos.z_ + v.z_;
  return (over.x_ - pos.x_) * (over.x_ - x) <= 0 || (over.z_ - pos.z_) * (over.z_ - z) <= 0;
}

// Here y grows upwards, so the rectangle reaches from top down to top - h. Edges count as inside.
bool GameUtil::ChRectHitParallel(int left, int top, int w, int h, int p1x, int p1y, int p2x,
                                 int p2y) {
  return p1x >= left && left + w >= p2x && top >= p2y && p1y >= top - h;
}

// Reads three pairs of hex digits from the start of the text, with no leading sign: "FF8000"
// becomes "255,128,0".
String GameUtil::Get_convertToColorInt(const String& text) {
  const auto pair = [&](int i) { return String::Of(JInteger::ParseInt(text.Substring(i, 2), 16)); };
  return pair(0) + "," + pair(2) + "," + pair(4);
}

}  // namespace quilmar::game
